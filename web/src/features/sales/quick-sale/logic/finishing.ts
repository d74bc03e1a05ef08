// When the quick sale's finishing buttons may send: every quick sale is paid
// in full, whoever the client, and an invoice needs all its data.

import { toCents } from '@/lib/format/money';
import type { OrderData } from '@/domain/sales/order-state';
import { amountDue } from '@/domain/sales/order-totals';
import { paymentSituation } from '@/domain/sales/payment-status';

type PaymentSource = Pick<OrderData, 'hasCustomTotal' | 'customTotal' | 'shippingPrice' | 'total' | 'paymentMethods' | 'checkInfo'>;
type FinishingSource = PaymentSource & Pick<OrderData, 'generateInvoice' | 'buyerTaxInfo' | 'orderItems' | 'looseOrderItems'>;

export type FinishingState = { sending: boolean; businessLoading: boolean };

const filled = (value: unknown) => value !== undefined && value !== null && String(value).trim() !== '';

/** The invoice type is chosen (the placeholder -1 does not count), with condition and document. */
export function invoiceDataComplete(info: OrderData['buyerTaxInfo']): boolean {
  const type = Number(info.invoiceType);
  return filled(info.invoiceType) && Number.isFinite(type) && type > 0 && filled(info.taxCondition) && filled(info.identificationType) && filled(info.identificationNumber);
}

/** An address counts once it has at least one field; -1 and an empty object mean none. */
export function hasInvoiceAddress(address: unknown): boolean {
  if (!address || typeof address !== 'object') return false;
  return Object.values(address as Record<string, unknown>).some(filled);
}

/** Worked from the payment lines themselves, never from a stored remainder that may lag behind them. */
export function quickSalePayment(order: PaymentSource) {
  return paymentSituation(amountDue(order), order.paymentMethods, order.checkInfo);
}

export function leftToPay(order: PaymentSource): boolean {
  return toCents(quickSalePayment(order).currentRemainingAmount) > 0;
}

/** "Emitir factura" / "Ver ticket" / "Finalizar" of the payment section. */
export function paymentButtonDisabled(order: FinishingSource, state: FinishingState): boolean {
  return state.sending || state.businessLoading || leftToPay(order) || order.orderItems.length + order.looseOrderItems.length === 0;
}

/** "Emitir factura y finalizar". */
export function invoiceButtonDisabled(order: FinishingSource, state: FinishingState): boolean {
  const info = order.buyerTaxInfo;
  return state.sending || leftToPay(order) || !invoiceDataComplete(info) || !filled(info.fullName) || !hasInvoiceAddress(info.address);
}

/** "Finalizar orden" of the ticket preview. */
export function previewButtonDisabled(order: FinishingSource, state: FinishingState): boolean {
  return state.sending || leftToPay(order);
}

/** Whatever the button, nothing is sent while invoicing lacks its data. */
export function maySend(order: FinishingSource): boolean {
  return !leftToPay(order) && (!order.generateInvoice || invoiceDataComplete(order.buyerTaxInfo));
}
