// e2e-timeout: 2400
// Answers of any shape over every route: part 2 of 4 of the sweep (support/reshaped-sweep.mjs).

import { sweepReshapedAnswers } from './support/reshaped-sweep.mjs';

sweepReshapedAnswers(1, 4);
