// The return being put together on "/ventas/devolucion/:orderId": built from
// the order when the page opens, reset when it is left, so leaving discards
// a half-made return.

import { create } from 'zustand';
import type { LooseOrderItem, OrderItem } from '@/domain/sales/order-lines';
import { clampLooseReturnQuantity, clampReturnQuantity, type ReturnChoice } from './return-values';
import type { RefundEntry } from './refund-entries';
import { forgetOnSignOut } from '@/lib/stores/session-scoped';

export type ReverseType = 'refund' | 'creditnote';

type CountableLine = { id: string; quantity?: unknown };

export type ReturnState = {
  selectedItems: Record<string, ReturnChoice>;
  selectedLooseItems: Record<string, ReturnChoice>;
  isExchange: boolean;
  addedItems: OrderItem[];
  addedLooseItems: LooseOrderItem[];
  reverseType: ReverseType;
  paymentMethods: RefundEntry[];
  exchangePaymentMethods: RefundEntry[];
  reason: string;
  emitCreditNoteNow: boolean;
};

export type ReturnActions = {
  initItems: (order: { order_items?: readonly CountableLine[] | null; loose_order_items?: readonly CountableLine[] | null }) => void;
  toggleItem: (key: string) => void;
  toggleLooseItem: (key: string) => void;
  updateQuantity: (key: string, quantity: number) => void;
  updateLooseQuantity: (key: string, quantity: number) => void;
  toggleRecirculate: (key: string, kind: 'counted' | 'loose') => void;
  setIsExchange: (isExchange: boolean) => void;
  addItem: (line: OrderItem) => void;
  removeItem: (index: number) => void;
  addLooseItem: (line: LooseOrderItem) => void;
  removeLooseItem: (index: number) => void;
  setReverseType: (reverseType: ReverseType) => void;
  setPaymentMethods: (lines: RefundEntry[]) => void;
  setExchangePaymentMethods: (lines: RefundEntry[]) => void;
  setReason: (reason: string) => void;
  setEmitCreditNoteNow: (now: boolean) => void;
  reset: () => void;
};

const initialReturnState: ReturnState = {
  selectedItems: {},
  selectedLooseItems: {},
  isExchange: false,
  addedItems: [],
  addedLooseItems: [],
  reverseType: 'refund',
  paymentMethods: [],
  exchangePaymentMethods: [],
  reason: '',
  emitCreditNoteNow: true,
};

const soldUnits = (line: CountableLine) => {
  const number = typeof line.quantity === 'number' ? line.quantity : Number(line.quantity);
  return Number.isFinite(number) ? number : 0;
};

/** One unticked choice per line that sold something, starting at all its units, going back to stock. */
function choicesOf(lines: readonly CountableLine[] | null | undefined): Record<string, ReturnChoice> {
  return Object.fromEntries(
    (lines ?? [])
      .filter((line) => soldUnits(line) > 0)
      .map((line) => [line.id, { key: line.id, selected: false, quantity: soldUnits(line), maxQuantity: soldUnits(line), recirculate: true }]),
  );
}

/**
 * The refund and difference lines were made for the figures of "Resumen": a change to what comes
 * back or what is taken instead drops them, as a new total does while the picker is shown, so no
 * line made for another total (or a difference no longer owed) is sent.
 */
const unpaid = { paymentMethods: [], exchangePaymentMethods: [] };

const change = (choices: Record<string, ReturnChoice>, key: string, update: (choice: ReturnChoice) => Partial<ReturnChoice>) =>
  choices[key] ? { ...choices, [key]: { ...choices[key], ...update(choices[key]) } } : choices;

export const createReturnStore = () =>
  create<ReturnState & ReturnActions>()((set) => ({
    ...initialReturnState,
    initItems: (order) => set({ ...initialReturnState, selectedItems: choicesOf(order.order_items), selectedLooseItems: choicesOf(order.loose_order_items) }),
    toggleItem: (key) => set((state) => ({ ...unpaid, selectedItems: change(state.selectedItems, key, (choice) => ({ selected: !choice.selected })) })),
    toggleLooseItem: (key) => set((state) => ({ ...unpaid, selectedLooseItems: change(state.selectedLooseItems, key, (choice) => ({ selected: !choice.selected })) })),
    updateQuantity: (key, quantity) =>
      set((state) => ({ ...unpaid, selectedItems: change(state.selectedItems, key, (choice) => ({ quantity: clampReturnQuantity(quantity, choice.maxQuantity) })) })),
    updateLooseQuantity: (key, quantity) =>
      set((state) => ({ ...unpaid, selectedLooseItems: change(state.selectedLooseItems, key, (choice) => ({ quantity: clampLooseReturnQuantity(quantity, choice.maxQuantity) })) })),
    toggleRecirculate: (key, kind) =>
      set((state) =>
        kind === 'counted'
          ? { selectedItems: change(state.selectedItems, key, (choice) => ({ recirculate: !choice.recirculate })) }
          : { selectedLooseItems: change(state.selectedLooseItems, key, (choice) => ({ recirculate: !choice.recirculate })) },
      ),
    setIsExchange: (isExchange) => set({ ...unpaid, isExchange }),
    addItem: (line) => set((state) => ({ ...unpaid, addedItems: [...state.addedItems, line] })),
    removeItem: (index) => set((state) => ({ ...unpaid, addedItems: state.addedItems.filter((_, at) => at !== index) })),
    addLooseItem: (line) => set((state) => ({ ...unpaid, addedLooseItems: [...state.addedLooseItems, line] })),
    removeLooseItem: (index) => set((state) => ({ ...unpaid, addedLooseItems: state.addedLooseItems.filter((_, at) => at !== index) })),
    setReverseType: (reverseType) => set({ reverseType }),
    setPaymentMethods: (paymentMethods) => set({ paymentMethods }),
    setExchangePaymentMethods: (exchangePaymentMethods) => set({ exchangePaymentMethods }),
    setReason: (reason) => set({ reason }),
    setEmitCreditNoteNow: (emitCreditNoteNow) => set({ emitCreditNoteNow }),
    reset: () => set(initialReturnState),
  }));

/** The return page's one store. */
export const useReturnStore = createReturnStore();

/** The names the replacement lines were found by, for the summary and the confirmation. */
export const useReplacementTitleStore = create<{ titles: Record<string, string>; setTitles: (update: (titles: Record<string, string>) => Record<string, string>) => void }>()((set) => ({
  titles: {},
  setTitles: (update) => set((state) => ({ titles: update(state.titles) })),
}));

forgetOnSignOut('order return', useReturnStore);
forgetOnSignOut('return replacement titles', useReplacementTitleStore);
