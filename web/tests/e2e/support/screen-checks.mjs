// What every sweep over the routes looks for on a screen besides the error
// screen: figures written in e-notation, and cards drawn past the window's
// right edge (support/large-values.mjs, support/reshaped-sweep.mjs).

// Written figures in e-notation, and the engine's words for figures it cannot write.
export const eNotation = /\b\d+(?:[.,]\d+)?e[+-]\d+\b|\bInfinity\b|\bNaN\b/g;

// Cards (boxes with a border or a background, and round corners: cards,
// badges, fields) whose right edge passes the window's, unless a box inside
// the screen that scrolls or clips sideways (a wide table's) holds them. The
// screen's own scrolling block does not count: a card that needs it is past
// the window's edge.
export const cardsPastTheEdge = `
  const width = document.documentElement.clientWidth;
  const screen = document.querySelector('main');
  const past = [];
  for (const element of document.querySelectorAll('#root *')) {
    const style = getComputedStyle(element);
    if (parseFloat(style.borderTopWidth) === 0 && style.backgroundColor === 'rgba(0, 0, 0, 0)') continue;
    if (parseFloat(style.borderTopLeftRadius) === 0) continue;
    const box = element.getBoundingClientRect();
    if (box.width === 0 || box.height === 0 || box.right <= width + 1) continue;
    let held = false;
    for (let outer = element.parentElement; outer && outer !== screen && screen?.contains(outer); outer = outer.parentElement) {
      const sideways = getComputedStyle(outer).overflowX;
      if (sideways !== 'visible') { held = outer.getBoundingClientRect().right <= width + 1; break; }
    }
    if (!held) past.push(((element.className && element.className.baseVal === undefined ? element.className : element.tagName) + '').slice(0, 60) + ' «' + (element.textContent ?? '').slice(0, 30) + '» right=' + Math.round(box.right));
  }
  return { past: past.slice(0, 5), count: past.length, width };`;

/** The text around each e-notation the screen shows, to find the figure. */
export const around = (text, written) => written.map((found) => text.slice(Math.max(0, text.indexOf(found) - 40), text.indexOf(found) + found.length + 10).replace(/\s+/g, ' '));
