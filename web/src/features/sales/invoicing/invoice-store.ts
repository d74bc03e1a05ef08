// The orders ticked for invoicing, each with its invoice data as they were
// when it was ticked, and the state of the "Facturar" request.

import { createStore } from 'zustand/vanilla';
import type { InvoiceData } from './invoice-data';

export type InvoiceSelection = { orderId: string; total: number; buyerTaxInfo: InvoiceData };

export type InvoiceState = {
  orders: InvoiceSelection[];
  loading: boolean;
  success: boolean;
  error: { show: boolean; message: string };
  setOrders: (orders: InvoiceSelection[]) => void;
  /** Ticks an order, or unticks it when it is already ticked. */
  addOrder: (order: InvoiceSelection) => void;
  setLoading: (loading: boolean) => void;
  /** A success also empties the selection. */
  setSuccess: (success: boolean) => void;
  setError: (message: string) => void;
  cleanErrors: () => void;
  resetCreateInvoice: () => void;
};

const noError = { show: false, message: '' };

export function createInvoiceStore() {
  return createStore<InvoiceState>()((set, get) => ({
    orders: [],
    loading: false,
    success: false,
    error: noError,
    setOrders: (orders) => set({ orders }),
    addOrder: (order) => {
      const { orders } = get();
      const ticked = orders.some((entry) => entry.orderId === order.orderId);
      // A copy, so later edits of the card do not reach the ticked entry.
      set({ orders: ticked ? orders.filter((entry) => entry.orderId !== order.orderId) : [...orders, structuredClone(order)] });
    },
    setLoading: (loading) => set({ loading }),
    setSuccess: (success) => set(success ? { success, orders: [], error: noError } : { success }),
    setError: (message) => set({ error: { show: true, message }, success: false }),
    cleanErrors: () => set({ error: noError }),
    resetCreateInvoice: () => set({ orders: [], loading: false, success: false, error: noError }),
  }));
}

export type InvoiceStore = ReturnType<typeof createInvoiceStore>;
