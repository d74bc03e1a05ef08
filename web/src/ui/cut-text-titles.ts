// A text cut with an ellipsis ("truncate", a line clamp) shows its whole text
// in a tooltip: the element under the pointer gets it as its `title` the
// moment it is pointed at, if it is cut and has no title of its own. One
// listener for the whole page, so no screen has to remember it and nothing
// runs at rest.

const ownTitle = 'data-own-title';

/** Cut: its text overflows its box, sideways (an ellipsis) or downwards (a line clamp). */
export function isCut(element: HTMLElement): boolean {
  return element.scrollWidth > element.clientWidth + 1 || element.scrollHeight > element.clientHeight + 1;
}

function titleCutText(target: EventTarget | null) {
  if (!(target instanceof HTMLElement)) return;
  // The pointer may rest on a child of the cut element (an icon, a bold word).
  for (let element: HTMLElement | null = target, depth = 0; element && depth < 3; element = element.parentElement, depth++) {
    const style = getComputedStyle(element);
    const clipped = style.textOverflow === 'ellipsis' || /^\d+$/.test(style.webkitLineClamp);
    if (!clipped || (style.overflowX === 'visible' && style.overflowY === 'visible')) continue;
    if (element.hasAttribute('title') && !element.hasAttribute(ownTitle)) return;
    const text = element.textContent?.trim() ?? '';
    if (text && isCut(element)) {
      element.setAttribute('title', text);
      element.setAttribute(ownTitle, '');
    } else if (element.hasAttribute(ownTitle)) {
      element.removeAttribute('title');
      element.removeAttribute(ownTitle);
    }
    return;
  }
}

export function titleCutTexts(root: Document = document): () => void {
  const onPointer = (event: Event) => titleCutText(event.target);
  root.addEventListener('pointerover', onPointer, { passive: true });
  // A keyboard user meets the same text on focus.
  root.addEventListener('focusin', onPointer);
  return () => {
    root.removeEventListener('pointerover', onPointer);
    root.removeEventListener('focusin', onPointer);
  };
}
