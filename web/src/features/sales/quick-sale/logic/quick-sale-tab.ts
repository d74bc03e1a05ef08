// One open sale of the counter: its order store and the sections it shows.
// The store's reservation client gives every tab its own session id.

import { create } from 'zustand';
import { createOrderStore, type OrderStoreApi } from '@/domain/sales/order-store';
import { releaseReservations } from '@/services/sales/line-reservations';
import type { LineDisplay } from './receipt';

export type TabView = {
  showPaymentSection: boolean;
  showInvoiceSection: boolean;
  showTicketPreview: boolean;
  /** "Imprimir ticket" is ticked: finishing goes through the ticket preview. */
  printTicket: boolean;
  /** What each line shows (and its receipt prints), by the line's id. */
  displays: Record<string, LineDisplay>;
  setShowPaymentSection: (show: boolean) => void;
  setShowInvoiceSection: (show: boolean) => void;
  setShowTicketPreview: (show: boolean) => void;
  setPrintTicket: (print: boolean) => void;
  setDisplay: (newId: string, display: LineDisplay) => void;
};

export function createTabViewStore() {
  return create<TabView>()((set) => ({
    showPaymentSection: false,
    showInvoiceSection: false,
    showTicketPreview: false,
    printTicket: true,
    displays: {},
    setShowPaymentSection: (showPaymentSection) => set({ showPaymentSection }),
    setShowInvoiceSection: (showInvoiceSection) => set({ showInvoiceSection }),
    setShowTicketPreview: (showTicketPreview) => set({ showTicketPreview }),
    setPrintTicket: (printTicket) => set({ printTicket }),
    setDisplay: (newId, display) => set((state) => ({ displays: { ...state.displays, [newId]: display } })),
  }));
}

export type TabViewHook = ReturnType<typeof createTabViewStore>;

export type QuickSaleTab = {
  id: string;
  order: OrderStoreApi;
  view: TabViewHook;
};

export function createQuickSaleTab(warehouseId: string, id: string = crypto.randomUUID()): QuickSaleTab {
  const order = createOrderStore();
  order.getState().setWarehouse(warehouseId);
  return { id, order, view: createTabViewStore() };
}

/**
 * Whether the tab may close, letting go of its sale. Not while its order is
 * on its way: the answer would have no tab to land on, so the seller would
 * never learn whether the sale was made, and the stock being confirmed as the
 * sale would be released. A created order's reservations became the sale:
 * releasing them could put sold stock back. Otherwise failures are only
 * logged; the tab goes anyway.
 */
export function closeTabSale(tab: Pick<QuickSaleTab, 'order'>): boolean {
  const { isLoading, success } = tab.order.getState();
  if (isLoading) return false;
  if (!success) releaseReservations(tab.order);
  return true;
}
