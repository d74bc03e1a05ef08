// The payment block bound to an order store: it shows what the order owes
// and writes the payment lines, the cheques and what they leave to pay back
// into the store, which the order payload sends.

import { useEffect } from 'react';
import type { OrderData } from '@/domain/sales/order-state';
import type { OrderStoreApi } from '@/domain/sales/order-store';
import { amountDue } from '@/domain/sales/order-totals';
import { paymentSituation } from '@/domain/sales/payment-status';
import type { PaymentBlockProps } from './PaymentBlock';
import { useCheckoutFees } from '@/services/pricing/pricing-reads';
import { useBanks } from '@/services/treasury/banks';

/** True while the payments leave something to pay: the finishing buttons wait. */
export function orderLeftToPay(order: Pick<OrderData, 'hasCustomTotal' | 'customTotal' | 'shippingPrice' | 'total' | 'paymentMethods' | 'checkInfo'>): boolean {
  return paymentSituation(amountDue(order), order.paymentMethods, order.checkInfo).left > 0;
}

/** The business's payment methods and the banks are read here, so a screen mounts the block with its store alone. */
export function useOrderPaymentBlock(store: OrderStoreApi): PaymentBlockProps {
  const order = store();
  const methods = useCheckoutFees({ hasPagination: false });
  const banks = useBanks();
  const due = amountDue(order);
  const { paymentMethods, checkInfo } = order;

  useEffect(() => {
    const situation = paymentSituation(due, paymentMethods, checkInfo);
    const state = store.getState();
    state.setInitialPayment(situation.initialPayment);
    state.setCurrenRemainingAmount(situation.currentRemainingAmount);
    state.setPaymentStatus(situation.paymentStatus);
  }, [store, due, paymentMethods, checkInfo]);

  return {
    due,
    methods: methods.items,
    methodsLoading: methods.query.isLoading,
    methodsError: methods.query.isError,
    banks: { items: banks.items, loading: banks.query.isLoading, error: banks.query.isError },
    disabled: order.isLoading,
    lines: paymentMethods,
    cheques: checkInfo,
    taxes: order.taxes,
    walkInClient: order.buyerIsDefault,
    onLinesChange: (lines) => store.getState().setPaymentMethod(lines),
    onChequesChange: (cheques) => store.getState().setCheckInfo(cheques),
  };
}
