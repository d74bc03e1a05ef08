import { nextFive, pagesOf, pageWindow, previousFive } from './pagination-window';

describe('the pager window', () => {
  it.each([
    [7, 20, [5, 9]],
    [2, 20, [1, 5]],
    [19, 20, [16, 20]],
    [1, 3, [1, 3]],
    [1, 0, [1, 0]],
  ])('on page %d of %d shows %j', (page, last, [start, end]) => {
    expect(pageWindow(page, last)).toEqual({ start, end });
  });

  it('shifts by five, never past the first or last page', () => {
    expect(previousFive({ start: 5, end: 9 })).toEqual({ start: 1, end: 4 });
    expect(nextFive({ start: 5, end: 9 }, 12)).toEqual({ start: 10, end: 12 });
    expect(pagesOf({ start: 1, end: 0 })).toEqual([]);
  });
});
