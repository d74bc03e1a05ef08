// @vitest-environment jsdom
import { act, renderHook } from '@testing-library/react';
import { useDebouncedSearch } from './use-debounced-search';

describe('useDebouncedSearch', () => {
  it('hands the text on once, 500 ms after the last key', () => {
    vi.useFakeTimers();
    const { result } = renderHook(() => useDebouncedSearch());
    for (const text of ['a', 'an', 'ana']) {
      act(() => result.current.handleInputChange(text));
      act(() => vi.advanceTimersByTime(300));
    }
    expect(result.current).toMatchObject({ inputValue: 'ana', debouncedValue: '', isSearching: true });
    act(() => vi.advanceTimersByTime(200));
    expect(result.current).toMatchObject({ debouncedValue: 'ana', isSearching: false });
    vi.useRealTimers();
  });

  it('renders nothing again while the text has not changed, and a text typed and erased is never handed on', () => {
    vi.useFakeTimers();
    let renders = 0;
    const { result } = renderHook(() => {
      renders++;
      return useDebouncedSearch();
    });
    act(() => vi.advanceTimersByTime(2000));
    expect(renders).toBe(1);
    act(() => result.current.handleInputChange('x'));
    act(() => vi.advanceTimersByTime(200));
    act(() => result.current.handleInputChange(''));
    const typed = renders;
    act(() => vi.advanceTimersByTime(2000));
    expect(renders).toBe(typed);
    expect(result.current).toMatchObject({ inputValue: '', debouncedValue: '', isSearching: false });
    vi.useRealTimers();
  });
});
