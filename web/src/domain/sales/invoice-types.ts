// Which AFIP voucher an order is invoiced with, by the business's tax
// condition and the buyer's. A business whose condition has no row gets
// only the placeholder, so it can never send an invoice.

import type { BuyerTaxInfo } from './order-state';

export type TaxCondition = 'CONSUMIDOR_FINAL' | 'MONOTRIBUTO' | 'RESPONSABLE_INSCRIPTO' | 'EXENTO';

export const noInvoiceType = -1;

const invoiceTypes: Record<string, Record<TaxCondition, number>> = {
  MONOTRIBUTO: { CONSUMIDOR_FINAL: 11, MONOTRIBUTO: 11, RESPONSABLE_INSCRIPTO: 11, EXENTO: 11 },
  RESPONSABLE_INSCRIPTO: { CONSUMIDOR_FINAL: 6, MONOTRIBUTO: 1, RESPONSABLE_INSCRIPTO: 1, EXENTO: 6 },
};

const letters: Record<number, string> = { 1: 'A', 6: 'B', 11: 'C' };

export const invoiceTypePlaceholder = { value: noInvoiceType, label: 'Selecciona un tipo de factura...' };

/** The voucher code, or -1 when the business cannot invoice this buyer. */
export function invoiceTypeFor(businessCondition: string | null | undefined, buyerCondition?: string | null): number {
  const row = invoiceTypes[businessCondition ?? ''];
  if (!row) return noInvoiceType;
  return row[(buyerCondition || 'CONSUMIDOR_FINAL') as TaxCondition] ?? noInvoiceType;
}

/** "Tipo de factura": the placeholder, then the letters the business may issue. */
export function invoiceTypeOptions(businessCondition: string | null | undefined): { value: number; label: string }[] {
  const row = invoiceTypes[businessCondition ?? ''];
  const codes = row ? [...new Set(Object.values(row))].sort((a, b) => a - b) : [];
  return [invoiceTypePlaceholder, ...codes.map((code) => ({ value: code, label: letters[code] }))];
}

const blank = (value: unknown) => value === undefined || value === null || String(value).trim() === '';

/** An address counts only when at least one of its fields holds text. */
export function hasAddress(address: unknown): boolean {
  if (blank(address) || address === -1) return false;
  if (typeof address !== 'object') return true;
  return Object.values(address as Record<string, unknown>).some((field) => typeof field === 'string' && field.trim() !== '');
}

/** True while the invoice cannot be sent; `withNameAndAddress` also asks for the full name and an address. */
export function invoiceDataMissing(info: BuyerTaxInfo, { withNameAndAddress = false }: { withNameAndAddress?: boolean } = {}): boolean {
  const type = Number(info.invoiceType);
  if (blank(info.invoiceType) || !Number.isFinite(type) || type === noInvoiceType) return true;
  if (blank(info.taxCondition) || blank(info.identificationType) || blank(info.identificationNumber)) return true;
  return withNameAndAddress && (blank(info.fullName) || !hasAddress(info.address));
}

/** Only a shop among the business's points of sale can invoice. */
export function shopMayInvoice(pointsOfSale: readonly { warehouseId?: string | null }[] | null | undefined, warehouseId: string | null | undefined): boolean {
  return Boolean(warehouseId) && (pointsOfSale ?? []).some((point) => point.warehouseId === warehouseId);
}
