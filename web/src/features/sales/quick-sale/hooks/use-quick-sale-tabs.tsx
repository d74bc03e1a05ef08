// The counter's open sales: their ids in creation order, one store each and
// the tab chosen last. They live in the shop's kept counter, so leaving the
// counter screen and coming back shows them as they were.

import { createContext, useCallback, useContext, useMemo, useReducer, type ReactNode } from 'react';
import { keptCounter } from '../logic/kept-counters';
import { createQuickSaleTab, type QuickSaleTab } from '../logic/quick-sale-tab';

export type QuickSaleTabs = {
  tabIds: string[];
  addTab: (warehouseId: string) => string;
  removeTab: (id: string) => void;
  getStore: (id: string) => QuickSaleTab;
  chosen: string | null;
  choose: (id: string | null) => void;
};

const TabsContext = createContext<QuickSaleTabs | null>(null);

export function QuickSaleTabsProvider({ warehouseId, children }: { warehouseId: string; children: ReactNode }) {
  const counter = useMemo(() => keptCounter(warehouseId), [warehouseId]);
  // The counter is changed in place (it outlives the screen) and drawn again after each change.
  const [, redraw] = useReducer((draws: number) => draws + 1, 0);
  const { tabIds, chosen } = counter;

  const addTab = useCallback(
    (shop: string) => {
      const tab = createQuickSaleTab(shop);
      counter.tabs.set(tab.id, tab);
      counter.tabIds = [...counter.tabIds, tab.id];
      redraw();
      return tab.id;
    },
    [counter],
  );

  const removeTab = useCallback(
    (id: string) => {
      counter.tabs.delete(id);
      counter.tabIds = counter.tabIds.filter((tabId) => tabId !== id);
      redraw();
    },
    [counter],
  );

  const getStore = useCallback(
    (id: string) => {
      const tab = counter.tabs.get(id);
      if (!tab) throw new Error(`Store for tab ${id} not found`);
      return tab;
    },
    [counter],
  );

  const choose = useCallback(
    (id: string | null) => {
      counter.chosen = id;
      redraw();
    },
    [counter],
  );

  const value = useMemo(() => ({ tabIds, addTab, removeTab, getStore, chosen, choose }), [tabIds, chosen, addTab, removeTab, getStore, choose]);
  return <TabsContext.Provider value={value}>{children}</TabsContext.Provider>;
}

export function useQuickSaleTabs(): QuickSaleTabs {
  const tabs = useContext(TabsContext);
  if (!tabs) throw new Error('useQuickSaleTabs needs QuickSaleTabsProvider');
  return tabs;
}
