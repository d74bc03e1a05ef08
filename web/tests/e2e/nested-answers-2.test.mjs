// e2e-timeout: 3000
// Records nested the wrong way over every route: part 2 of 4 of the sweep (support/reshaped-sweep.mjs).

import { nestingShapes, sweepReshapedAnswers } from './support/reshaped-sweep.mjs';

sweepReshapedAnswers(1, 4, nestingShapes, 'records nested the wrong way');
