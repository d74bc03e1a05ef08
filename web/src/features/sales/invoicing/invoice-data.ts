// The invoice data of one order on the invoicing page: they start from the
// order's client and are complete only when AFIP could take them.

import { invoiceDataMissing, invoiceTypeFor, shopMayInvoice } from '@/domain/sales/invoice-types';
import type { InvoiceBuyerTaxInfo } from '@/services/sales/order-calls';
import type { SalesOrder } from '@/services/sales/sales-order';

export type InvoiceAddressFields = InvoiceBuyerTaxInfo['address'];
export type InvoiceData = InvoiceBuyerTaxInfo;

export const emptyInvoiceAddress: InvoiceAddressFields = { street: '', streetNumber: '', postalCode: '', city: '', state: '', country: '' };

const text = (value: unknown) => (value === null || value === undefined ? '' : String(value));

function addressOf(source: Partial<Record<keyof InvoiceAddressFields, unknown>> | null | undefined): InvoiceAddressFields {
  return {
    street: text(source?.street), streetNumber: text(source?.streetNumber), postalCode: text(source?.postalCode),
    city: text(source?.city), state: text(source?.state), country: text(source?.country),
  };
}

/** From the client: full name, its only address (none when it has several or none), condition, document and the invoice type. */
export function initialInvoiceData(order: Pick<SalesOrder, 'rel_buyer' | 'buyerTaxInfo'>, businessCondition: string | null | undefined): InvoiceData {
  const buyer = order.rel_buyer;
  const addresses = buyer?.buyer_addresses ?? [];
  const taxCondition = buyer?.taxCondition || 'CONSUMIDOR_FINAL';
  return {
    fullName: `${buyer?.name ?? ''} ${buyer?.lastName ?? ''}`.trim(),
    address: addresses.length === 1 ? addressOf(addresses[0]) : { ...emptyInvoiceAddress },
    invoiceType: invoiceTypeFor(businessCondition, taxCondition),
    taxCondition,
    identificationType: buyer?.identificationType || 'dni',
    identificationNumber: text(buyer?.identificationNumber),
  };
}

export const addressFromBuyer = addressOf;

/** Ready to tick: the shop is a point of sale and nothing AFIP needs is missing. */
export function invoiceDataComplete(data: InvoiceData, order: Pick<SalesOrder, 'warehouseId'>, pointsOfSale: readonly { warehouseId: string }[] | null | undefined): boolean {
  return shopMayInvoice(pointsOfSale, order.warehouseId) && !invoiceDataMissing(data as never, { withNameAndAddress: true });
}
