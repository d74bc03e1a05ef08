import { act, renderHook } from '@testing-library/react';
import type { ReactNode } from 'react';
import { describe, expect, it } from 'vitest';
import { forgetSession } from '@/lib/stores/session-scoped';
import { QuickSaleTabsProvider, useQuickSaleTabs } from './use-quick-sale-tabs';

const counterOf = (warehouseId: string) =>
  renderHook(() => useQuickSaleTabs(), { wrapper: ({ children }: { children: ReactNode }) => <QuickSaleTabsProvider warehouseId={warehouseId}>{children}</QuickSaleTabsProvider> });

describe("a shop's counter", () => {
  it('shows its open sales as they were when the seller comes back, until the session ends', () => {
    const first = counterOf('wh-centro');
    let paid = '';
    act(() => {
      first.result.current.addTab('wh-centro');
      paid = first.result.current.addTab('wh-centro');
      first.result.current.choose(paid);
    });
    first.result.current.getStore(paid).view.getState().setShowPaymentSection(true);
    first.unmount();

    const back = counterOf('wh-centro');
    expect(back.result.current.tabIds).toHaveLength(2);
    expect(back.result.current.chosen).toBe(paid);
    expect(back.result.current.getStore(paid).view.getState().showPaymentSection).toBe(true);
    expect(counterOf('wh-palermo').result.current.tabIds, 'another shop has a counter of its own').toEqual([]);
    back.unmount();

    forgetSession();
    const next = counterOf('wh-centro');
    expect(next.result.current.tabIds).toEqual([]);
    expect(() => next.result.current.getStore(paid)).toThrow(`Store for tab ${paid} not found`);
  });
});
