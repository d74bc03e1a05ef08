// A list that draws only the rows in view, plus a few on each side, and stands
// in for the rest with two spacers of their height: a picker of 50,000
// clients opens and searches at once, a long list scrolls as a short one.
// Rows keep their own height (measured once drawn, estimated before), so a
// card that unfolds pushes the rows under it as in any list. Short lists are
// drawn whole, exactly as before.
//
// The rows are the container's element children, in order, one element each;
// spacing between rows belongs inside the row (padding), since a gap or a
// margin between them is not part of any row's height.
//
// Why not @tanstack/react-virtual: the same component written over its
// `useVirtualizer` (spacers kept, so this folder's tests pass unchanged) was
// measured against this one in the real window, 50,000 clients, 2 pinned CPUs,
// the builds in turn, 5 runs each: the price viewer's client choice opened in
// 112 to 221 ms against 63 to 96 ms (the library builds a record for every one
// of the 50,000 options as the list opens, where this one fills one typed
// array of offsets); its first key (26 to 41
// against 28 to 39 ms), a scroll of its searched options (16 to 18 against 16
// to 19 ms a frame) and the debtors' screen were alike; and in the three runs
// where the choice followed the debtors' screen the web process stood at 1,049
// to 1,211 MB 30 s later against 530 to 532 MB (alone, 395 against 393 MB).

import { Fragment, createElement, useLayoutEffect, useMemo, useReducer, useRef, type HTMLAttributes, type ReactElement, type ReactNode } from 'react';
import { rowOffsets, sameRange, visibleRows, type RowRange } from './row-window';

type Viewport = { top: number; height: number };

export type WindowedRowsProps<T> = Omit<HTMLAttributes<HTMLElement>, 'children'> & {
  items: readonly T[];
  keyOf: (item: T) => string;
  renderRow: (item: T, index: number) => ReactElement;
  /** A row's height before it is drawn (px). */
  estimate: number;
  /** The container's tag: a list, a table body or a plain block. */
  as?: 'ul' | 'ol' | 'tbody' | 'div';
  /** "own": the container scrolls (a picker's list); "page": the nearest scrolling block around it does. */
  scroll?: 'own' | 'page';
  /** The stand-in for rows not drawn; by default one of the container's kind. */
  spacer?: (height: number) => ReactNode;
  overscan?: number;
  /** Lists up to this many rows are drawn whole. */
  drawAllUpTo?: number;
};

/** Before the first layout (and where there is none, as in tests) a viewport of this height is assumed. */
const assumedViewport = 1000;

function defaultSpacer(as: WindowedRowsProps<unknown>['as'], height: number): ReactNode {
  const style = { height, padding: 0, border: 0 };
  if (as === 'tbody')
    return (
      <tr aria-hidden data-spacer="">
        <td colSpan={100} style={style} />
      </tr>
    );
  if (as === 'ul' || as === 'ol') return <li aria-hidden data-spacer="" style={style} />;
  return <div aria-hidden data-spacer="" style={style} />;
}

/**
 * The block that scrolls the list up and down. A block that scrolls only
 * sideways (a wide table's) also computes as scrolling up and down, but its
 * content never overflows that way: it is passed over.
 */
function scrollingBlockAround(element: HTMLElement): HTMLElement | null {
  for (let node = element.parentElement; node; node = node.parentElement) {
    if (/(auto|scroll|overlay)/.test(getComputedStyle(node).overflowY) && node.scrollHeight > node.clientHeight + 1) return node;
  }
  return null;
}

export function WindowedRows<T>({ items, keyOf, renderRow, estimate, as = 'ul', scroll = 'own', spacer, overscan = 8, drawAllUpTo = 60, ...containerProps }: WindowedRowsProps<T>) {
  const container = useRef<HTMLElement>(null);
  const measured = useRef(new Map<string, number>());
  const viewport = useRef<Viewport>({ top: 0, height: 0 });
  const drawn = useRef<RowRange>({ start: 0, end: 0 });
  const [measurements, remeasured] = useReducer((value: number) => value + 1, 0);
  const [, scrolled] = useReducer((value: number) => value + 1, 0);
  const windowed = items.length > drawAllUpTo;
  // Keys and offsets once per list (and per measurement that changed a height), never per scroll.
  const keys = useMemo(() => items.map(keyOf), [items]); // eslint-disable-line react-hooks/exhaustive-deps
  const offsets = useMemo(() => rowOffsets(windowed ? keys : [], measured.current, estimate), [keys, windowed, estimate, measurements]);
  const offsetsNow = useRef(offsets);
  offsetsNow.current = offsets;

  const rangeFor = (view: Viewport): RowRange => (windowed ? visibleRows(offsetsNow.current, view.top, view.height || assumedViewport, overscan) : { start: 0, end: items.length });
  const { start, end } = rangeFor(viewport.current);
  drawn.current = { start, end };

  // Heights of the rows drawn, read after each render and whenever one of them changes size.
  const measure = () => {
    const element = container.current;
    if (!element || !windowed) return;
    let changed = false;
    let index = drawn.current.start;
    for (const child of Array.from(element.children) as HTMLElement[]) {
      if (child.hasAttribute('data-spacer')) continue;
      const key = keys[index++];
      const height = child.offsetHeight;
      if (key === undefined || height <= 0) continue;
      if (Math.abs((measured.current.get(key) ?? -1) - height) > 0.5) {
        measured.current.set(key, height);
        changed = true;
      }
    }
    if (changed) remeasured();
  };
  const measureNow = useRef(measure);
  measureNow.current = measure;
  useLayoutEffect(() => measure());

  useLayoutEffect(() => {
    const element = container.current;
    if (!element || !windowed) return;
    const block = scroll === 'own' ? element : scrollingBlockAround(element);
    const target: HTMLElement | Window = block ?? window;
    let frame = 0;
    const follow = () => {
      frame = 0;
      if (scroll === 'own') viewport.current = { top: element.scrollTop, height: element.clientHeight };
      else {
        const blockTop = block ? block.getBoundingClientRect().top : 0;
        viewport.current = { top: blockTop - element.getBoundingClientRect().top, height: block ? block.clientHeight : window.innerHeight };
      }
      if (!sameRange(rangeFor(viewport.current), drawn.current)) scrolled();
    };
    const soon = () => {
      if (!frame) frame = requestAnimationFrame(follow);
    };
    follow();
    target.addEventListener('scroll', soon, { passive: true });
    const sized = typeof ResizeObserver === 'undefined' ? undefined : new ResizeObserver(soon);
    if (sized && block) sized.observe(block);
    if (!block) window.addEventListener('resize', soon);
    return () => {
      if (frame) cancelAnimationFrame(frame);
      target.removeEventListener('scroll', soon);
      window.removeEventListener('resize', soon);
      sized?.disconnect();
    };
  }, [windowed, scroll, offsets]); // eslint-disable-line react-hooks/exhaustive-deps

  // A drawn row that changes size (a card unfolded) moves the rows after it.
  useLayoutEffect(() => {
    const element = container.current;
    if (!element || !windowed || typeof ResizeObserver === 'undefined') return;
    const sized = new ResizeObserver(() => measureNow.current());
    for (const child of Array.from(element.children)) if (!child.hasAttribute('data-spacer')) sized.observe(child);
    return () => sized.disconnect();
  });

  const rows: ReactNode[] = [];
  for (let index = start; index < end; index++) rows.push(<Fragment key={keys[index]}>{renderRow(items[index], index)}</Fragment>);
  const stand = (height: number) => (spacer ? spacer(height) : defaultSpacer(as, height));
  const before = windowed ? offsets[start] : 0;
  const after = windowed ? offsets[items.length] - offsets[end] : 0;
  return createElement(
    as,
    { ...containerProps, ref: container },
    before > 0 && <Fragment key="spacer-before">{stand(before)}</Fragment>,
    rows,
    after > 0 && <Fragment key="spacer-after">{stand(after)}</Fragment>,
  );
}
