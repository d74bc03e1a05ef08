// The items of a price update grouped by product, their change texts and
// the answers a buyer can still give.

import { formatFixed, NO_FIGURE } from '@/lib/format/numbers';

export type UpdateItem = {
  id: string;
  previousWholesalePrice: number;
  newWholesalePrice: number;
  newSuggestedRetailPrice: number;
  changeType: string;
  changeValue: number;
  variant: { productId: string; product?: { id: string; title?: string | null } | null } | null;
};

export type ItemGroup<T extends UpdateItem> = { key: string; title: string; items: T[] };

const unknownKey = '__unknown__';

/** One group per product, in the order of first occurrence; items without variant share one group. */
export function groupItems<T extends UpdateItem>(items: readonly T[]): ItemGroup<T>[] {
  const groups = new Map<string, ItemGroup<T>>();
  for (const item of items) {
    const key = item.variant?.productId || unknownKey;
    let group = groups.get(key);
    if (!group) {
      group = { key, title: key === unknownKey ? 'Producto desconocido' : item.variant?.product?.title || 'Producto desconocido', items: [] };
      groups.set(key, group);
    }
    group.items.push(item);
  }
  return [...groups.values()];
}

/** One decimal; a figure no shop can have (1e308, Infinity) is "-", never its e-notation. */
const oneDecimal = (value: number) => formatFixed(value, 1);
const signed = (value: number, suffix: string) => {
  const text = oneDecimal(value);
  return text === NO_FIGURE ? NO_FIGURE : `${value > 0 ? '+' : ''}${text}${suffix}`;
};

/** "+12,5%": a change value with its sign, one decimal, "%" for percentages. */
export function changeValueText(value: number, percentage: boolean): string {
  return signed(value, percentage ? '%' : '');
}

/** The group header: the mean of its change values, read by the first item's change type. */
export function groupChangeText(items: readonly UpdateItem[]): string {
  if (items.length === 0) return '';
  const mean = items.reduce((sum, item) => sum + item.changeValue, 0) / items.length;
  return changeValueText(mean, items[0].changeType === 'percentage');
}

/** (new − old) ÷ old × 100, in cents; 0 when the old price is 0. */
export function changePercent(previous: number, next: number): number {
  const previousCents = Math.round(previous * 100);
  if (previousCents === 0) return 0;
  return ((Math.round(next * 100) - previousCents) / previousCents) * 100;
}

export function changePercentText(previous: number, next: number): string {
  const change = changePercent(previous, next);
  return signed(change, '%');
}

/** "4 variantes en 3 productos" */
export function scopeText(itemsCount: number, groupsCount: number): string {
  const word = (count: number, singular: string) => `${count} ${count === 1 ? singular : `${singular}s`}`;
  return `${word(itemsCount, 'variante')} en ${word(groupsCount, 'producto')}`;
}

/** Which buttons a buyer sees on an update. */
export function updateAnswers(update: { status: string; scheduledAt?: string | null; priceUpdateMode: string }): { ignore: boolean; apply: boolean } {
  const pending = update.status === 'pending';
  return {
    ignore: pending && (update.priceUpdateMode === 'manual' || Boolean(update.scheduledAt)),
    apply: pending || update.status === 'ignored',
  };
}
