// The order edit dialogs share one store: each loads the order when it opens
// and clears its own part when it closes.

import { create } from 'zustand';
import type { LooseOrderItem, OrderItem, PlanType } from '@/domain/sales/order-lines';
import type { LinePlan } from './counted-line-edit';
import { changePlan } from './counted-line-edit';
import { setIndividualDiscount } from '@/domain/sales/line-edits';
import type { SalesOrder } from '@/services/sales/sales-order';
import type { ShippingAddressBody } from './edit-requests';
import { forgetOnSignOut } from '@/lib/stores/session-scoped';

export type EditedLine = OrderItem | LooseOrderItem;

export type EditOrderState = {
  order: SalesOrder | null;
  productToEdit: EditedLine | null;
  oldProductToEdit: EditedLine | null;
  productToAdd: OrderItem | null;
  shippingMethod: string | null;
  shippingMethodId: string | null;
  shippingAddress: ShippingAddressBody;
  shippingStatus: string | null;
  listId: string | null;
  listRate: number;
  listType: PlanType | null;
  listAppliedValue: number;
  discount: number;
  discountPercentage: number;
  isLoading: boolean;
  error: boolean;
  success: boolean;
};

export type EditOrderActions = {
  setEditOrder: (order: SalesOrder) => void;
  setProductToEdit: (line: EditedLine | null) => void;
  setOldProductToEdit: (line: EditedLine | null) => void;
  /** The counted line under edit takes a plan (or none). */
  setProductPlan: (plan: LinePlan | null) => void;
  /** The counted line under edit takes an individual discount (empty clears it). */
  setProductDiscount: (typed: unknown) => void;
  setEditShipping: (shipping: { shippingMethod: string | null; shippingMethodId: string | null; shippingAddress: ShippingAddressBody }) => void;
  setEditList: (list: { listId: string | null; listRate: number; listType: PlanType | null; listAppliedValue: number }) => void;
  setEditDiscount: (discount: { discount: number; discountPercentage: number }) => void;
  setEditShippingStatus: (status: string | null) => void;
  setIsLoading: (isLoading: boolean) => void;
  setError: (error: boolean) => void;
  setSuccess: (success: boolean) => void;
  /** Clears the line under edit and the outcome, keeping the order. */
  cleanEditOrder: () => void;
  resetEditOrder: () => void;
};

const initialEditState: EditOrderState = {
  order: null,
  productToEdit: null,
  oldProductToEdit: null,
  productToAdd: null,
  shippingMethod: null,
  shippingMethodId: null,
  shippingAddress: null,
  shippingStatus: null,
  listId: null,
  listRate: 0,
  listType: null,
  listAppliedValue: 0,
  discount: 0,
  discountPercentage: 0,
  isLoading: false,
  error: false,
  success: false,
};

const isCounted = (line: EditedLine | null): line is OrderItem => line !== null && 'priceWithPlan' in line;

export const createEditOrderStore = () =>
  create<EditOrderState & EditOrderActions>()((set) => ({
    ...initialEditState,
    setEditOrder: (order) => set({ order }),
    setProductToEdit: (productToEdit) => set({ productToEdit }),
    setOldProductToEdit: (oldProductToEdit) => set({ oldProductToEdit }),
    setProductPlan: (plan) => set((state) => (isCounted(state.productToEdit) ? { productToEdit: changePlan(state.productToEdit, plan) } : {})),
    setProductDiscount: (typed) =>
      set((state) => (isCounted(state.productToEdit) ? { productToEdit: setIndividualDiscount(state.productToEdit, typed) } : {})),
    setEditShipping: (shipping) => set(shipping),
    setEditList: (list) => set(list),
    setEditDiscount: (discount) => set(discount),
    setEditShippingStatus: (shippingStatus) => set({ shippingStatus }),
    setIsLoading: (isLoading) => set({ isLoading }),
    setError: (error) => set({ error }),
    setSuccess: (success) => set({ success }),
    cleanEditOrder: () => set({ productToEdit: null, oldProductToEdit: null, productToAdd: null, isLoading: false, error: false, success: false }),
    resetEditOrder: () => set(initialEditState),
  }));

/** The page's one edit store. */
export const useEditOrderStore = createEditOrderStore();

forgetOnSignOut('order edit', useEditOrderStore);
