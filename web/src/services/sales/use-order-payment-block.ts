// The payment block bound to an order store: it shows what the order owes
// and writes the payment lines, the cheques and what they leave to pay back
// into the store, which the order payload sends.

import { useEffect } from 'react';
import type { OrderData } from '@/domain/sales/order-state';
import type { OrderStoreApi } from '@/domain/sales/order-store';
import { amountDue } from '@/domain/sales/order-totals';
import { paymentSituation } from '@/domain/sales/payment-status';
import type { CheckoutFee } from '@/domain/sales/pricing-records';
import type { PaymentBlockProps } from '@/ui/payments/PaymentBlock';

/** True while the payments leave something to pay: the finishing buttons wait. */
export function orderLeftToPay(order: Pick<OrderData, 'hasCustomTotal' | 'customTotal' | 'shippingPrice' | 'total' | 'paymentMethods' | 'checkInfo'>): boolean {
  return paymentSituation(amountDue(order), order.paymentMethods, order.checkInfo).left > 0;
}

export function useOrderPaymentBlock(
  store: OrderStoreApi,
  methods: { items: readonly CheckoutFee[]; loading?: boolean; error?: boolean },
): PaymentBlockProps {
  const order = store();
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
    methodsLoading: methods.loading,
    methodsError: methods.error,
    lines: paymentMethods,
    cheques: checkInfo,
    taxes: order.taxes,
    walkInClient: order.buyerIsDefault,
    onLinesChange: (lines) => store.getState().setPaymentMethod(lines),
    onChequesChange: (cheques) => store.getState().setCheckInfo(cheques),
  };
}
