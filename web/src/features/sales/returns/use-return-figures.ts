// The return's figures, plan and warnings as the page's store stands.

import type { SalesOrder } from '@/services/sales/sales-order';
import { returnPlan, returnWarnings } from './return-steps';
import { useReturnStore } from './return-store';
import { returnFigures } from './return-values';

export function useReturnFigures(order: Pick<SalesOrder, 'order_items' | 'loose_order_items'>) {
  const state = useReturnStore();
  const figures = returnFigures({
    lines: [...order.order_items, ...order.loose_order_items],
    choices: { ...state.selectedItems, ...state.selectedLooseItems },
    replacements: [...state.addedItems, ...state.addedLooseItems],
    isExchange: state.isExchange,
  });
  const plan = returnPlan(state.isExchange, state.reverseType, figures);
  const warnings = returnWarnings(plan, figures, state.paymentMethods, state.exchangePaymentMethods);
  return { state, figures, plan, warnings };
}
