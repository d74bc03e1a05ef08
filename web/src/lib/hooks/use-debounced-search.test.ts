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
});
