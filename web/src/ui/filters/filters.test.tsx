import { act, fireEvent, render, renderHook, screen } from '@testing-library/react';
import type { ReactNode } from 'react';
import { MemoryRouter } from 'react-router';
import { hasAnyFilter, presetFilters } from './filter-state';
import { useFilterShortcut } from './FilterDrawer';
import { useListFilters, usePagedListFilters } from './use-list-filters';

const empty = { id: '', buyerIds: [] as string[], from: null as number | null };
const presets = { initialDebtId: (text: string) => ({ id: text }), buyerId: (text: string) => ({ buyerIds: [text] }) };

describe('list filters', () => {
  it('search parameters preset their filters; others are ignored', () => {
    expect(presetFilters(empty, new URLSearchParams('initialDebtId=d1&buyerId=b2&x=1'), presets)).toEqual({ id: 'd1', buyerIds: ['b2'], from: null });
    expect(hasAnyFilter(empty)).toBe(false);
    expect(hasAnyFilter({ ...empty, from: 0 })).toBe(true);
  });

  it('the draft counts only once applied; a chip removes one filter; clearing drops the presets', () => {
    const wrapper = ({ children }: { children: ReactNode }) => <MemoryRouter initialEntries={['/x?initialDebtId=d1']}>{children}</MemoryRouter>;
    const changed = vi.fn();
    const { result } = renderHook(() => useListFilters(empty, presets, changed), { wrapper });
    expect(result.current.applied.id).toBe('d1');
    act(() => result.current.updateDraft('from', 100));
    expect(result.current.applied.from).toBeNull();
    act(() => result.current.apply());
    expect(result.current.applied).toEqual({ id: 'd1', buyerIds: [], from: 100 });
    act(() => result.current.remove('id'));
    expect(result.current.applied).toEqual({ id: '', buyerIds: [], from: 100 });
    act(() => result.current.clear());
    expect(result.current.applied).toEqual(empty);
    expect(changed).toHaveBeenCalledTimes(3);
  });

  it('Shift+F opens the drawer, but not while typing in a field', () => {
    const onOpen = vi.fn();
    function Probe() {
      useFilterShortcut(onOpen);
      return <input aria-label="campo" />;
    }
    render(<Probe />);
    fireEvent.keyDown(screen.getByLabelText('campo'), { key: 'F', shiftKey: true });
    expect(onOpen).not.toHaveBeenCalled();
    fireEvent.keyDown(window, { key: 'F', shiftKey: true });
    fireEvent.keyDown(window, { key: 'f', shiftKey: false });
    expect(onOpen).toHaveBeenCalledTimes(1);
  });

  it('a paged list goes back to its first page on every change, and Shift+F opens its drawer', () => {
    const wrapper = ({ children }: { children: ReactNode }) => <MemoryRouter>{children}</MemoryRouter>;
    const reset = vi.fn();
    const { result } = renderHook(
      () => {
        const filters = usePagedListFilters(empty, presets);
        filters.restartOnChange({ reset });
        return filters;
      },
      { wrapper },
    );
    act(() => result.current.updateDraft('id', 'd9'));
    expect(reset).not.toHaveBeenCalled();
    act(() => result.current.apply());
    act(() => result.current.remove('id'));
    act(() => result.current.clear());
    expect(reset).toHaveBeenCalledTimes(3);
    act(() => void fireEvent.keyDown(window, { key: 'F', shiftKey: true }));
    expect(result.current.open).toBe(true);
  });
});
