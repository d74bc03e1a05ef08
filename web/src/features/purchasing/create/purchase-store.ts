// The purchase screens' page store: the request being turned into a
// purchase, the list's open card and page, and the result of the last write.

import { create } from 'zustand';
import { getErrorMessage } from '@/lib/errors/error-messages';
import type { StockOrder } from '@/domain/purchasing/purchase-records';
import { forgetOnSignOut } from '@/lib/stores/session-scoped';

type PurchaseState = {
  error: { show: boolean; message: string };
  isLoading: boolean;
  success: boolean;
  /** A purchase request handed over by "Crear compra a partir de esta solicitud". */
  stockOrder: StockOrder | null;
  cardOpen: string | null;
  currentPage: number;
  itemsPerPage: number;
  accordionIndex: number;
  /** Shows `text`, else the code's own message. */
  setError: (code?: unknown, text?: string) => void;
  clearMessages: () => void;
  setLoading: (isLoading: boolean) => void;
  /** A purchase was made: the handed-over request is spent. */
  setSuccess: () => void;
  setStockOrder: (order: StockOrder | null) => void;
  setCardOpen: (id: string | null) => void;
  setCurrentPage: (page: number) => void;
};

const initial = { error: { show: false, message: '' }, isLoading: false, success: false, stockOrder: null, cardOpen: null, currentPage: 1, itemsPerPage: 10, accordionIndex: -1 };

export const purchaseStore = create<PurchaseState>()((set) => ({
  ...initial,
  setError: (code, text) => set({ error: { show: true, message: text || getErrorMessage(code) }, isLoading: false, success: false }),
  clearMessages: () => set({ error: { show: false, message: '' }, success: false }),
  setLoading: (isLoading) => set({ isLoading }),
  setSuccess: () => set({ success: true, isLoading: false, error: { show: false, message: '' }, stockOrder: null }),
  setStockOrder: (stockOrder) => set({ stockOrder, error: { show: false, message: '' }, success: false }),
  setCardOpen: (cardOpen) => set({ cardOpen }),
  setCurrentPage: (currentPage) => set({ currentPage }),
}));

forgetOnSignOut('purchase page', purchaseStore);
