// When the quick sale's finishing buttons may send: every quick sale is paid
// in full, whoever the client, and an invoice needs all its data.

import { invoiceDataMissing } from '@/domain/sales/invoice-types';
import type { OrderData } from '@/domain/sales/order-state';
import { orderLeftToPay } from '@/ui/payments/use-order-payment-block';

type FinishingSource = Pick<OrderData, 'hasCustomTotal' | 'customTotal' | 'shippingPrice' | 'total' | 'paymentMethods' | 'checkInfo' | 'generateInvoice' | 'buyerTaxInfo' | 'orderItems' | 'looseOrderItems'>;

export type FinishingState = { sending: boolean; businessLoading: boolean };

/** "Emitir factura" / "Ver ticket" / "Finalizar" of the payment section. */
export function paymentButtonDisabled(order: FinishingSource, state: FinishingState): boolean {
  return state.sending || state.businessLoading || orderLeftToPay(order) || order.orderItems.length + order.looseOrderItems.length === 0;
}

/** "Emitir factura y finalizar". */
export function invoiceButtonDisabled(order: FinishingSource, state: Pick<FinishingState, 'sending'>): boolean {
  return state.sending || orderLeftToPay(order) || invoiceDataMissing(order.buyerTaxInfo, { withNameAndAddress: true });
}

/** "Finalizar orden" of the ticket preview. */
export function previewButtonDisabled(order: FinishingSource, state: Pick<FinishingState, 'sending'>): boolean {
  return state.sending || orderLeftToPay(order);
}

/** Whatever the button, nothing is sent while something is left to pay or invoicing lacks its data. */
export function maySend(order: FinishingSource): boolean {
  return !orderLeftToPay(order) && !(order.generateInvoice && invoiceDataMissing(order.buyerTaxInfo));
}
