// The sales order being built: one store per wizard, one per quick-sale tab.
// Every action that changes lines, promotions, discounts, shipping, taxes or
// payments passes the whole order through the promotion engine and the
// totals, and takes their lines and totals.

import { create } from 'zustand';
import { deliveredShippingMethodId } from '@/lib/config';
import { getErrorMessage } from '@/lib/errors/error-messages';
import { parseMoney } from '@/lib/format/money';
import { recalculateOrder } from '../promotions/recalculate-order';
import type { Coupon, Offer } from '../promotions/promotion';
import type { LooseOrderItem, OrderItem, PlanType, ReservationOrderItem } from './order-lines';
import { noList } from './order-list';
import type { BuyerTaxInfo, ChequeInfo, OrderData, OrderPaymentStatus, OrderTax, PaymentMethodEntry, ShippingAddress } from './order-state';
import { initialOrderState } from './order-state';
import { calculateOrderTotals } from './order-totals';
import { generalDiscount } from './order-taxes';
import { applyOrderList } from './order-list';

export type OrderClient = {
  id: string;
  buyerType?: 'retail' | 'wholesaler';
  isDefault?: boolean;
  [field: string]: unknown;
};

export type OrderActions = {
  initFirstStep: () => void;
  initSecondStep: () => void;
  initThirdStep: () => void;
  setStep: (step: number) => void;
  setLoading: (isLoading: boolean) => void;
  setSuccess: (success: boolean) => void;
  cleanErrors: () => void;
  /** Shows the error text of the code ("Error código 3312" for an unknown one). */
  setError: (code?: string) => void;
  resetCreateOrder: () => void;
  /** Empties the counted, loose and payment lines: prices depend on the client. */
  setClient: (client: OrderClient) => void;
  setWarehouse: (warehouseId: string | null) => void;
  setProducts: (items: OrderItem[]) => void;
  addProduct: (item: OrderItem) => void;
  setLooseProducts: (items: LooseOrderItem[]) => void;
  addLooseProduct: (item: LooseOrderItem) => void;
  setReservations: (items: ReservationOrderItem[]) => void;
  addReservation: (item: ReservationOrderItem) => void;
  setOffers: (offers: Offer[]) => void;
  setCoupons: (coupons: Coupon[]) => void;
  removeCoupon: (id: string) => void;
  setGeneralDiscount: (value: { generalDiscount: unknown }) => void;
  setShippingPrice: (price: unknown) => void;
  setShippingMethodId: (id: string) => void;
  setShippingMethod: (name: string) => void;
  setShippingAddress: (address: ShippingAddress | null) => void;
  setObservations: (message: string) => void;
  /** Adding or removing a tax empties the payment lines: their surcharge taxes were worked on the old ones. */
  addTax: (tax: OrderTax) => void;
  removeTax: (tax: Pick<OrderTax, 'id'>) => void;
  setPaymentMethod: (lines: PaymentMethodEntry[]) => void;
  setCheckInfo: (cheques: ChequeInfo[]) => void;
  setInitialPayment: (amount: number) => void;
  setCurrenRemainingAmount: (amount: number) => void;
  setPaymentStatus: (status: OrderPaymentStatus) => void;
  /** Applies a list to the whole order; its amount is worked on the current lines. */
  setAppliedList: (list: { id: string; listRate: unknown; listType: PlanType | null }) => void;
  resetAppliedList: () => void;
  setCustomTotal: (total: unknown) => void;
  setHasCustomTotal: (hasCustomTotal: boolean) => void;
  setBuyerTaxInfo: (info: BuyerTaxInfo) => void;
  setGenerateInvoice: (generateInvoice: boolean) => void;
  setCreateOrder: (fields: Partial<OrderData>) => void;
  updateItemReservation: (newId: string, reservationId: string, expiresAt: string, renewalCount?: number) => void;
  markItemOutOfStock: (newId: string) => void;
};

export type OrderStore = OrderData & OrderActions;

/** The order after the promotion engine and the totals. */
function recalculated(order: OrderData): Partial<OrderData> {
  const { subTotalWithList: _worked, ...result } = recalculateOrder(order);
  return result;
}

const hiddenError = { show: false, message: '' };

function onLine<T extends { newId: string }>(lines: T[], newId: string, change: (line: T) => T): T[] {
  return lines.map((line) => (line.newId === newId ? change(line) : line));
}

export function createOrderStore(now: () => Date = () => new Date()) {
  return create<OrderStore>()((set, get) => {
    /** Merges the fields, then recalculates the whole order. */
    const recalc = (fields: Partial<OrderData>) => set({ ...fields, ...recalculated({ ...get(), ...fields }) });

    return {
      ...initialOrderState(now()),
      initFirstStep: () => set({ step: 0 }),
      initSecondStep: () => set({ step: 1 }),
      initThirdStep: () => set({ step: 2 }),
      setStep: (step) => set({ step }),
      setLoading: (isLoading) => set({ isLoading }),
      setSuccess: (success) => set({ success, error: hiddenError }),
      cleanErrors: () => set({ error: hiddenError }),
      setError: (code) => set({ error: { show: true, message: getErrorMessage(code) } }),
      resetCreateOrder: () => set(initialOrderState(now())),

      setClient: (client) =>
        recalc({
          client,
          buyerInfo: client,
          buyerId: client.id,
          buyerType: client.buyerType,
          buyerIsDefault: !!client.isDefault,
          orderItems: [],
          looseOrderItems: [],
          paymentMethods: [],
        }),
      setWarehouse: (warehouseId) => set({ warehouseId }),

      setProducts: (orderItems) => recalc({ orderItems }),
      addProduct: (item) => recalc({ orderItems: [...get().orderItems, item] }),
      setLooseProducts: (looseOrderItems) => recalc({ looseOrderItems }),
      addLooseProduct: (item) => recalc({ looseOrderItems: [...get().looseOrderItems, item] }),
      setReservations: (reservationOrderItems) => recalc({ reservationOrderItems }),
      addReservation: (item) => recalc({ reservationOrderItems: [...get().reservationOrderItems, item] }),

      setOffers: (appliedOffers) => recalc({ appliedOffers }),
      setCoupons: (appliedCoupons) => recalc({ appliedCoupons }),
      removeCoupon: (id) => {
        const state = get();
        const without = <T extends { id: string }>(list: T[]) => list.filter((item) => item.id !== id);
        recalc({
          appliedCoupons: without(state.appliedCoupons),
          cartCouponPercentDiscounts: without(state.cartCouponPercentDiscounts),
          cartCouponAmountDiscounts: without(state.cartCouponAmountDiscounts),
        });
      },

      setGeneralDiscount: ({ generalDiscount: typed }) => recalc({ discountPercentage: generalDiscount(typed) }),
      setShippingPrice: (price) => recalc({ shippingPrice: Math.max(0, parseMoney(price)) }),
      setShippingMethodId: (shippingMethodId) => {
        const delivered = shippingMethodId === deliveredShippingMethodId;
        set({
          shippingMethodId,
          shippingStatus: delivered ? 'Delivered' : 'Pending',
          ...(delivered ? { shippingPrice: null, shippingAddress: null } : {}),
        });
      },
      setShippingMethod: (shippingMethod) => set({ shippingMethod }),
      setShippingAddress: (shippingAddress) => set({ shippingAddress }),
      setObservations: (message) => set({ observation: { ...get().observation, message } }),

      addTax: (tax) => recalc({ taxes: [...get().taxes, tax], paymentMethods: [] }),
      removeTax: (tax) => recalc({ taxes: get().taxes.filter((item) => item.id !== tax.id), paymentMethods: [] }),
      setPaymentMethod: (paymentMethods) => recalc({ paymentMethods }),
      setCheckInfo: (checkInfo) => set({ checkInfo }),
      setInitialPayment: (initialPayment) => set({ initialPayment }),
      setCurrenRemainingAmount: (currentRemainingAmount) => set({ currentRemainingAmount }),
      setPaymentStatus: (paymentStatus) => set({ paymentStatus }),

      setAppliedList: ({ id, listRate, listType }) => {
        const state = get();
        const list = applyOrderList(state, { listId: id, listRate, listType });
        set({
          ...calculateOrderTotals({ ...state, listType, listAppliedValue: list.listAppliedValue, subTotalWithList: list.subTotalWithList }),
          listId: id,
          listRate: list.listRate,
          listType,
        });
      },
      resetAppliedList: () => get().setAppliedList({ id: noList, listRate: 0, listType: get().listType }),

      setCustomTotal: (total) => set({ customTotal: parseMoney(total) < 0 ? 0 : (total as number | string) }),
      setHasCustomTotal: (hasCustomTotal) => set({ hasCustomTotal }),
      setBuyerTaxInfo: (buyerTaxInfo) => set({ buyerTaxInfo }),
      setGenerateInvoice: (generateInvoice) => set({ generateInvoice }),
      setCreateOrder: (fields) => set(fields),

      updateItemReservation: (newId, reservationId, expiresAt, renewalCount) => {
        const reserve = <T extends OrderItem | LooseOrderItem>(line: T): T => ({
          ...line,
          reservationId,
          expiresAt,
          ...(renewalCount === undefined ? {} : { renewalCount }),
          outOfStock: false,
        });
        set({ orderItems: onLine(get().orderItems, newId, reserve), looseOrderItems: onLine(get().looseOrderItems, newId, reserve) });
      },
      markItemOutOfStock: (newId) => {
        const mark = <T extends OrderItem | LooseOrderItem>(line: T): T => ({ ...line, outOfStock: true, reservationId: null, expiresAt: null });
        set({ orderItems: onLine(get().orderItems, newId, mark), looseOrderItems: onLine(get().looseOrderItems, newId, mark) });
      },
    };
  });
}

/** One order store as the screens and services hold it (`store.getState()`, `store(selector)`). */
export type OrderStoreApi = ReturnType<typeof createOrderStore>;
