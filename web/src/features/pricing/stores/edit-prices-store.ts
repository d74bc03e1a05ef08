// The page's price edit: the prices being changed (each merged with the cost
// model's figures every time the list is set), the same prices as they were
// taken (every mass recomputation starts from them) and the mass change's
// choices. Shared by the edit sheet of "/precios" and the three mass-change
// screens, so a selection survives moving between them.

import { create } from 'zustand';
import { computePriceCosts } from '@/domain/pricing/compute-price-costs';
import type { Price } from '@/domain/pricing/price';
import { getErrorMessage } from '@/lib/errors/error-messages';
import { parseApiAmount } from '@/lib/format/money';
import type { MoneyOrPercentage, Operation, PropThatChange } from '../logic/mass-change';
import { forgetOnSignOut } from '@/lib/stores/session-scoped';

/** The product an edit sheet works on. */
export type SheetProduct = { id: string; title: string; combination: string };

export type NewValues = {
  baseCost: string;
  appliedDiscounts: Price['appliedDiscounts'];
  appliedTaxes: Price['appliedTaxes'];
  appliedExtraDiscounts: Price['appliedExtraDiscounts'];
  profitMargin: string;
  wholesalerProfitMargin: string;
};

const emptyNewValues: NewValues = { baseCost: '0', appliedDiscounts: [], appliedTaxes: [], appliedExtraDiscounts: [], profitMargin: '0', wholesalerProfitMargin: '0' };

type State = {
  prices: Price[];
  oldPrices: Price[];
  product: SheetProduct | null;
  isLoading: boolean;
  error: { show: boolean; message: string };
  success: boolean;
  moneyOrPercentage: MoneyOrPercentage | undefined;
  addOrSubstract: Operation;
  propThatChange: PropThatChange | undefined;
  newValues: NewValues;
};

type Actions = {
  setEditPrices: (prices: readonly Price[]) => void;
  setOldEditPrices: (prices: readonly Price[]) => void;
  /** Opens the edit sheet's entry: the variant's stored prices, as they are and as they were. */
  startEdit: (product: SheetProduct, prices: readonly Price[]) => void;
  setIsLoading: (isLoading: boolean) => void;
  setSuccess: (success: boolean) => void;
  setError: (code: string) => void;
  cleanErrors: () => void;
  setMoneyOrPercentage: (kind: MoneyOrPercentage) => void;
  setAddOrSubstract: (operation: Operation) => void;
  setPropThatChange: (prop: PropThatChange | undefined) => void;
  setNewValues: (values: Partial<NewValues>) => void;
  resetEditPrices: () => void;
};

const initial: State = {
  prices: [],
  oldPrices: [],
  product: null,
  isLoading: false,
  error: { show: false, message: '' },
  success: false,
  moneyOrPercentage: undefined,
  addOrSubstract: 'replace',
  propThatChange: undefined,
  newValues: emptyNewValues,
};

/**
 * A price as read from the back office, its base cost as the number it sent
 * ("1234.50" is not the typed "1.234,50" the cost model reads from texts).
 */
export function storedPrice(price: Price): Price {
  return { ...price, baseCost: parseApiAmount(price.baseCost) };
}

/** A price with the cost model's figures, so extras copied into it are re-based on its own stages. */
export function withCosts(price: Price): Price {
  return { ...price, ...computePriceCosts(price) };
}

export const useEditPricesStore = create<State & Actions>((set) => ({
  ...initial,
  setEditPrices: (prices) => set({ prices: prices.map(withCosts) }),
  setOldEditPrices: (prices) => set({ oldPrices: prices.map(withCosts) }),
  startEdit: (product, prices) => {
    const read = prices.map((price) => withCosts(storedPrice(price)));
    set({ product, prices: read, oldPrices: read });
  },
  setIsLoading: (isLoading) => set({ isLoading }),
  setSuccess: (success) => set(success ? { success, error: { show: false, message: '' } } : { success }),
  setError: (code) => set({ error: { show: true, message: getErrorMessage(code) } }),
  cleanErrors: () => set({ error: { show: false, message: '' } }),
  setMoneyOrPercentage: (moneyOrPercentage) => set({ moneyOrPercentage }),
  setAddOrSubstract: (addOrSubstract) => set({ addOrSubstract }),
  setPropThatChange: (propThatChange) => set({ propThatChange }),
  setNewValues: (values) => set((state) => ({ newValues: { ...state.newValues, ...values } })),
  resetEditPrices: () => set(initial),
}));

forgetOnSignOut('price edit', useEditPricesStore);
