// The counter's open sales: their ids in creation order and one store each.
// The registry lives as long as the counter screen; leaving it drops every tab.

import { createContext, useCallback, useContext, useMemo, useRef, useState, type ReactNode } from 'react';
import { createQuickSaleTab, type QuickSaleTab } from '../logic/quick-sale-tab';

export type QuickSaleTabs = {
  tabIds: string[];
  addTab: (warehouseId: string) => string;
  removeTab: (id: string) => void;
  getStore: (id: string) => QuickSaleTab;
};

const TabsContext = createContext<QuickSaleTabs | null>(null);

export function QuickSaleTabsProvider({ children }: { children: ReactNode }) {
  const stores = useRef(new Map<string, QuickSaleTab>());
  const [tabIds, setTabIds] = useState<string[]>([]);

  const addTab = useCallback((warehouseId: string) => {
    const tab = createQuickSaleTab(warehouseId);
    stores.current.set(tab.id, tab);
    setTabIds((ids) => [...ids, tab.id]);
    return tab.id;
  }, []);

  const removeTab = useCallback((id: string) => {
    stores.current.delete(id);
    setTabIds((ids) => ids.filter((tabId) => tabId !== id));
  }, []);

  const getStore = useCallback((id: string) => {
    const tab = stores.current.get(id);
    if (!tab) throw new Error(`Store for tab ${id} not found`);
    return tab;
  }, []);

  const value = useMemo(() => ({ tabIds, addTab, removeTab, getStore }), [tabIds, addTab, removeTab, getStore]);
  return <TabsContext.Provider value={value}>{children}</TabsContext.Provider>;
}

export function useQuickSaleTabs(): QuickSaleTabs {
  const tabs = useContext(TabsContext);
  if (!tabs) throw new Error('useQuickSaleTabs needs QuickSaleTabsProvider');
  return tabs;
}
