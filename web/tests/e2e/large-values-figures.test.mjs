// e2e-timeout: 2400
// Screens read with every figure beyond a shop's (1e308, -1e-300), over every route, at 1200 x 800:
// no e-notation, no error screen, no card past the window's edge (support/large-values.mjs).

import { probeLargeValues } from './support/large-values.mjs';

probeLargeValues('figures');
