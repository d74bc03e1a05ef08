import { describe, expect, it } from 'vitest';
import { openSelection, selectionAfterClose, tabLabel } from './tab-selection';

describe('closing a tab of the counter', () => {
  it.each([
    { tabs: ['a', 'b', 'c'], closing: 'b', selected: 'a', next: 'c', label: 'Orden 2' },
    { tabs: ['a', 'b', 'c'], closing: 'c', selected: 'c', next: 'b', label: 'Orden 2' },
    { tabs: ['a', 'b', 'c'], closing: 'a', selected: 'b', next: 'b', label: 'Orden 1' },
    { tabs: ['a'], closing: 'a', selected: 'a', next: null, label: undefined },
  ])('closing $closing of $tabs selects $next', ({ tabs, closing, selected, next, label }) => {
    const chosen = selectionAfterClose(tabs, closing, selected);
    expect(chosen).toBe(next);
    const left = tabs.filter((id) => id !== closing);
    if (chosen !== null) expect(tabLabel(left, chosen)).toBe(label);
  });

  it.each([
    { tabs: ['a', 'b'], selected: 'gone', open: 'b' },
    { tabs: [], selected: 'gone', open: null },
    { tabs: ['a', 'b'], selected: 'a', open: 'a' },
  ])('a selection of $selected among $tabs shows $open', ({ tabs, selected, open }) => {
    expect(openSelection(tabs, selected)).toBe(open);
  });
});
