// How the seller's increases page and its creation drawer name an increase,
// its variants and its change.

import type { ChangeType } from '@/domain/b2b/price-increase';
import { formatMoney } from '@/lib/format/money';
import { variantLabel } from '@/services/catalog/catalog-text';
import type { SellerPriceUpdate, SellerPriceUpdateItem } from '@/services/big-suppliers/seller-price-updates';
import type { BadgeVariant } from '@/ui/badge';

export const increaseStatuses: Record<string, { label: string; variant: BadgeVariant }> = {
  draft: { label: 'Borrador', variant: 'secondary' },
  published: { label: 'Publicado', variant: 'success' },
  cancelled: { label: 'Cancelado', variant: 'destructive' },
};

export const increaseStatusBadge = (status: string) => increaseStatuses[status] ?? { label: status, variant: 'secondary' as const };

/** Its name, else "Aumento #" and the last six characters of its id. */
export const increaseName = (increase: Pick<SellerPriceUpdate, 'id' | 'name'>) => increase.name?.trim() || `Aumento #${increase.id.slice(-6)}`;

/** The variant's combination, else the last eight characters of its id. */
export function itemVariantText(item: Pick<SellerPriceUpdateItem, 'variantId' | 'big_supplier_product_variant'>): string {
  const combination = item.big_supplier_product_variant?.combinationString;
  return combination ? variantLabel(combination) : item.variantId.slice(-8);
}

const percentText = (value: number) => value.toLocaleString('es-AR', { maximumFractionDigits: 4 });

/** "+15%" or "+$ 500,00"; the plus only for a rise. */
export function changeText(changeType: ChangeType, value: number): string {
  const sign = value > 0 ? '+' : '';
  return changeType === 'percentage' ? `${sign}${percentText(value)}%` : `${sign}${formatMoney(value)}`;
}

/** The note under the value, or nothing while it is 0. */
export function changeNote(changeType: ChangeType, value: number): string | null {
  if (value === 0) return null;
  return changeType === 'percentage'
    ? `Se aplicará un ${changeText('percentage', value)} sobre costo base y precio mayorista`
    : `Se sumará ${formatMoney(value)} a costo base y precio mayorista`;
}

/** A price that goes up is shown red, any other green. */
export const priceTone = (previous: number | null | undefined, next: number | null | undefined) => ((next ?? 0) > (previous ?? 0) ? 'text-red-600' : 'text-emerald-600');
