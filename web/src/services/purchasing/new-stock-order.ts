// The new purchase request before its form opens: empty, or filled by the
// minimum-stock screen with a supplier's ticked inventories.

import { create } from 'zustand';
import type { NewStockOrder } from '@/domain/inventory/min-stock';
import { forgetOnSignOut } from '@/lib/stores/session-scoped';

type NewStockOrderState = NewStockOrder & {
  setStockOrder: (order: NewStockOrder) => void;
  reset: () => void;
};

export function emptyStockOrder(now = new Date()): NewStockOrder {
  return { supplierId: '', warehouseId: '', status: '', total: '', stockOrderItems: [], deliveryDate: now.toISOString() };
}

export const newStockOrderStore = create<NewStockOrderState>()((set) => ({
  ...emptyStockOrder(),
  setStockOrder: (order) => set(order),
  reset: () => set(emptyStockOrder()),
}));

forgetOnSignOut('new purchase request', newStockOrderStore);
