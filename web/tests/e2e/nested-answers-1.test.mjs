// e2e-timeout: 3000
// Records nested the wrong way over every route: part 1 of 4 of the sweep (support/reshaped-sweep.mjs).

import { nestingShapes, sweepReshapedAnswers } from './support/reshaped-sweep.mjs';

sweepReshapedAnswers(0, 4, nestingShapes, 'records nested the wrong way');
