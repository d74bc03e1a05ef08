// The orders ticked for invoicing, each with its invoice data as they were
// when it was ticked, and how the "Facturar" request ended (whether it is
// running is the request's own pending state).

import { createStore } from 'zustand/vanilla';
import type { InvoiceData } from './invoice-data';

export type InvoiceSelection = { orderId: string; total: number; buyerTaxInfo: InvoiceData };

export type InvoiceState = {
  orders: InvoiceSelection[];
  success: boolean;
  error: { show: boolean; message: string };
  /** Ticks an order, or unticks it when it is already ticked. */
  addOrder: (order: InvoiceSelection) => void;
  /** A success also empties the selection. */
  setSuccess: (success: boolean) => void;
  /**
   * A failure empties the selection too: part of a batch may have been
   * invoiced before it failed, and ticked again it would go to AFIP twice.
   * The orders are read again and ticked anew from what is still pending.
   */
  setError: (message: string) => void;
  cleanErrors: () => void;
  resetCreateInvoice: () => void;
};

const noError = { show: false, message: '' };

export function createInvoiceStore() {
  return createStore<InvoiceState>()((set, get) => ({
    orders: [],
    success: false,
    error: noError,
    addOrder: (order) => {
      const { orders } = get();
      const ticked = orders.some((entry) => entry.orderId === order.orderId);
      // A copy, so later edits of the card do not reach the ticked entry.
      set({ orders: ticked ? orders.filter((entry) => entry.orderId !== order.orderId) : [...orders, structuredClone(order)] });
    },
    setSuccess: (success) => set(success ? { success, orders: [], error: noError } : { success }),
    setError: (message) => set({ error: { show: true, message }, success: false, orders: [] }),
    cleanErrors: () => set({ error: noError }),
    resetCreateInvoice: () => set({ orders: [], success: false, error: noError }),
  }));
}

export type InvoiceStore = ReturnType<typeof createInvoiceStore>;
