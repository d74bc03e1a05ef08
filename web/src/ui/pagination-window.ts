// The window of five page buttons around the current page, and its shifts.

export type PageWindow = { start: number; end: number };

export function pageWindow(page: number, lastPage: number): PageWindow {
  let start = page - 2;
  let end = page + 2;
  if (start < 1) {
    start = 1;
    end = 5;
  }
  if (end > lastPage) {
    end = lastPage;
    start = Math.max(1, lastPage - 4);
  }
  return { start, end };
}

export function previousFive({ start }: PageWindow): PageWindow {
  return { start: Math.max(1, start - 5), end: start - 1 };
}

export function nextFive({ end }: PageWindow, lastPage: number): PageWindow {
  return { start: end + 1, end: Math.min(lastPage, end + 5) };
}

export function pagesOf({ start, end }: PageWindow): number[] {
  return end < start ? [] : Array.from({ length: end - start + 1 }, (_, index) => start + index);
}
