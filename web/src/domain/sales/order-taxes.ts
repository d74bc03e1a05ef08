// The order's taxes and its general discount.

import { clampPercent, percentText, readPercent } from '@/lib/format/percent';
import type { OrderTax } from './order-state';
import { orderPercent } from './order-totals';
import { rateText } from './rate-label';

/** The two ready entries of "Impuestos:". */
export const readyTaxes: readonly (OrderTax & { label: string })[] = [
  { id: 'iva-tax-21-custom-default', type: 'IVA', percentage: 21, label: `IVA ${percentText(21)}` },
  { id: 'iibb-tax-3.5-custom-default', type: 'IIBB', percentage: 3.5, label: `IIBB ${percentText(3.5)}` },
];

/** A tax added through "Agregar otro impuesto"; undefined while the percentage is unreadable or out of 0..100. */
export function customTax(name: string, typedPercentage: unknown, id: string = crypto.randomUUID()): OrderTax | undefined {
  const percentage = readPercent(typedPercentage);
  if (!name.trim() || percentage === undefined || percentage < 0 || percentage > 100) return undefined;
  return { id, type: name.trim(), percentage };
}

/** What each tax adds to the amount before taxes. */
export function taxRows(taxes: readonly OrderTax[], amountWithoutTaxes: number): { tax: OrderTax; label: string; amount: number }[] {
  return taxes.map((tax) => ({
    tax,
    label: `${tax.type} ${rateText(orderPercent(tax.percentage))}%`,
    amount: (amountWithoutTaxes * orderPercent(tax.percentage)) / 100,
  }));
}

/** "Descuento general:": the typed percentage held to 0..100; empty clears it. */
export function generalDiscount(typed: unknown): number | null {
  const value = readPercent(typed);
  return value === undefined ? null : clampPercent(value);
}
