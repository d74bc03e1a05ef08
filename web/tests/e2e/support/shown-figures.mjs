// What the figure sweeps (shown-figures*.test.mjs) share: a screen read until
// it stops changing, the answer shapes they read the screens under, and the
// count of $ 0,00 a screen shows.

import { waitFor } from './page.mjs';
import { figuresCutShort, idsOnly, listsAsRecords, listsOfLists, recordsAsLists } from './reshaped-sweep.mjs';

/** What `script` reads off the screen once it stops changing (three equal reads in a row), or once the page crashed; null reads mean not ready. */
export async function settledRead(driver, script) {
  let last;
  let same = 0;
  await waitFor(async () => {
    await new Promise((resolve) => setTimeout(resolve, 250));
    const seen = await driver.executeScript(script);
    same = seen && last && JSON.stringify(seen) === JSON.stringify(last) ? same + 1 : 0;
    last = seen;
    return same >= 3 || seen?.crashed;
  }, 30000, 'the screen to settle');
  return last;
}

export const reshapings = [
  ['every second record cut short of its figures', figuresCutShort],
  ['records kept to their id', idsOnly],
  ['records sent as lists', recordsAsLists],
  ['lists sent as records', listsAsRecords],
  ['lists of lists', listsOfLists],
];

/** How many times a text shows $ 0,00: one the clean screen does not show is a figure lost on the way. */
export const zeros = (text) => text.match(/\$ 0,00/g)?.length ?? 0;
