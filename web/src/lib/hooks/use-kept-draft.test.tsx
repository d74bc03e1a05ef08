import { act, renderHook } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { draftWriteDelayMs, dropDraft, keepDraft, keptDraft } from '../stores/kept-drafts';
import { setStoreOwner, type StoreOwner } from '../stores/owner-scoped-storage';
import { useKeptDraft } from './use-kept-draft';

const laura: StoreOwner = { userId: 'usr-owner', businessId: 'biz-almacen' };
const purchase = { items: [{ newId: 'n1', quantity: 3 }] };
const empty = { items: [] as { newId: string; quantity: number }[] };

describe('drafts kept per business and user', () => {
  beforeEach(() => localStorage.clear());
  afterEach(() => setStoreOwner(null));

  it.each([
    ['the same user in the same business', laura, purchase],
    ['the same user in another business', { ...laura, businessId: 'biz-ferreteria' }, null],
    ['another user of the same business', { ...laura, userId: 'usr-employee' }, null],
    ['an id that would run into the next part', { userId: 'owner', businessId: 'biz-almacen:usr' }, null],
    ['nobody signed in', null, null],
  ])('a draft written by Laura is read back by %s: %j', (_who, reader, expected) => {
    setStoreOwner(laura);
    keepDraft('purchase', JSON.stringify(purchase));
    setStoreOwner(reader);
    expect(keptDraft('purchase')).toEqual(expected);
  });

  it('writes nothing while nobody is signed in (a session ending), so the draft stays', () => {
    setStoreOwner(laura);
    keepDraft('purchase', JSON.stringify(purchase));
    setStoreOwner(null);
    keepDraft('purchase', JSON.stringify(empty));
    dropDraft('purchase');
    setStoreOwner(laura);
    expect(keptDraft('purchase')).toEqual(purchase);
  });

  it('offers the draft to a screen that opens empty and keeps it until answered', () => {
    setStoreOwner(laura);
    keepDraft('purchase', JSON.stringify(purchase));
    const { result, rerender } = renderHook(({ form }) => useKeptDraft('purchase', form, form.items.length > 0), { initialProps: { form: empty } });
    expect(result.current.offered).toEqual(purchase);
    // The screen's own start (an empty form) does not overwrite the offer.
    rerender({ form: { items: [] } });
    expect(keptDraft('purchase')).toEqual(purchase);
    let taken: unknown;
    act(() => {
      taken = result.current.take();
    });
    expect(taken).toEqual(purchase);
    expect(result.current.offered).toBeNull();
    rerender({ form: { items: [{ newId: 'n1', quantity: 4 }] } });
    expect(keptDraft('purchase')).toEqual({ items: [{ newId: 'n1', quantity: 4 }] });
    // Sent: nothing is left to offer.
    rerender({ form: empty });
    expect(keptDraft('purchase')).toBeNull();
  });

  it('offers nothing to a screen that opens with work of its own, and discarding drops the draft', () => {
    setStoreOwner(laura);
    keepDraft('expense', JSON.stringify({ amount: '100' }));
    const busy = renderHook(() => useKeptDraft('expense', { amount: '50' }, true));
    expect(busy.result.current.offered).toBeNull();
    expect(keptDraft('expense')).toEqual({ amount: '50' });
    busy.unmount();
    const fresh = renderHook(() => useKeptDraft('expense', { amount: '' }, false));
    expect(fresh.result.current.offered).toEqual({ amount: '50' });
    act(() => fresh.result.current.discard());
    expect(fresh.result.current.offered).toBeNull();
    expect(keptDraft('expense')).toBeNull();
  });

  it('writes a burst of changes once, after the last, and before a sign-out or leaving the screen', () => {
    vi.useFakeTimers();
    const writes = vi.spyOn(Storage.prototype, 'setItem');
    try {
      setStoreOwner(laura);
      const typed = (quantity: number) => ({ items: [{ newId: 'n1', quantity }] });
      const { rerender, unmount } = renderHook(({ form }) => useKeptDraft('purchase', form, true), { initialProps: { form: typed(1) } });
      for (const quantity of [2, 3, 4]) rerender({ form: typed(quantity) });
      expect(writes).not.toHaveBeenCalled();
      vi.advanceTimersByTime(draftWriteDelayMs);
      expect(writes).toHaveBeenCalledTimes(1);
      expect(JSON.parse(localStorage.getItem(writes.mock.calls[0][0])!)).toEqual(typed(4));

      // Signed out before the delay: written for Laura, not lost and not another owner's.
      rerender({ form: typed(5) });
      setStoreOwner(null);
      expect(writes).toHaveBeenCalledTimes(2);
      setStoreOwner(laura);
      expect(keptDraft('purchase')).toEqual(typed(5));

      rerender({ form: typed(6) });
      unmount();
      expect(writes).toHaveBeenCalledTimes(3);
      expect(keptDraft('purchase')).toEqual(typed(6));
    } finally {
      writes.mockRestore();
      vi.useRealTimers();
    }
  });
});
