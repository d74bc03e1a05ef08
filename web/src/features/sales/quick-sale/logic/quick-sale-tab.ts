// One open sale of the counter: its order store, the sections it shows and
// the session id its stock reservations travel with.

import { create } from 'zustand';
import { createOrderStore } from '@/domain/sales/order-store';

export type TabView = {
  showPaymentSection: boolean;
  showInvoiceSection: boolean;
  showTicketPreview: boolean;
  /** "Imprimir ticket" is ticked: finishing goes through the ticket preview. */
  printTicket: boolean;
  setShowPaymentSection: (show: boolean) => void;
  setShowInvoiceSection: (show: boolean) => void;
  setShowTicketPreview: (show: boolean) => void;
  setPrintTicket: (print: boolean) => void;
};

export function createTabViewStore() {
  return create<TabView>()((set) => ({
    showPaymentSection: false,
    showInvoiceSection: false,
    showTicketPreview: false,
    printTicket: true,
    setShowPaymentSection: (showPaymentSection) => set({ showPaymentSection }),
    setShowInvoiceSection: (showInvoiceSection) => set({ showInvoiceSection }),
    setShowTicketPreview: (showTicketPreview) => set({ showTicketPreview }),
    setPrintTicket: (printTicket) => set({ printTicket }),
  }));
}

export type OrderStoreHook = ReturnType<typeof createOrderStore>;
export type TabViewHook = ReturnType<typeof createTabViewStore>;

export type QuickSaleTab = {
  id: string;
  order: OrderStoreHook;
  view: TabViewHook;
  /** Every reservation call of the tab carries it. */
  sessionId: string;
};

export function createQuickSaleTab(warehouseId: string, id: string = crypto.randomUUID()): QuickSaleTab {
  const order = createOrderStore();
  order.getState().setWarehouse(warehouseId);
  return { id, order, view: createTabViewStore(), sessionId: crypto.randomUUID().slice(0, 10) };
}
