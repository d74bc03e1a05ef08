import { dismissToast, getToasts, resetToastsForTests, showToast, toastRemoveDelay } from './toast-queue';

describe('the toast queue', () => {
  beforeEach(() => {
    vi.useFakeTimers();
    resetToastsForTests();
  });
  afterEach(() => vi.useRealTimers());

  it('keeps the four newest, numbering from 1', () => {
    for (const title of ['a', 'b', 'c', 'd', 'e']) showToast({ title });
    expect(getToasts().map((toast) => [toast.id, toast.title])).toEqual([
      ['5', 'e'],
      ['4', 'd'],
      ['3', 'c'],
      ['2', 'b'],
    ]);
  });

  it('keeps a dismissed toast, closed, until its removal', () => {
    const first = showToast({ title: 'a' });
    showToast({ title: 'b' });
    first.dismiss();
    expect(getToasts().map((toast) => toast.open)).toEqual([true, false]);
    vi.advanceTimersByTime(toastRemoveDelay - 1);
    expect(getToasts()).toHaveLength(2);
    vi.advanceTimersByTime(1);
    expect(getToasts().map((toast) => toast.title)).toEqual(['b']);
  });

  it('closes every toast when dismissed without an id, and updates one in place', () => {
    const first = showToast({ title: 'a' });
    showToast({ title: 'b' });
    first.update({ description: 'nuevo' });
    expect(getToasts()[1].description).toBe('nuevo');
    dismissToast();
    expect(getToasts().every((toast) => !toast.open)).toBe(true);
  });
});
