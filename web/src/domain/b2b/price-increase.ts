// A seller's price increase: the new prices of the chosen variants and the
// draft body "Crear borrador" sends.

import { readPercent } from '@/lib/format/percent';
import { withAdded, withPercent } from './exact-cents';
import { dayFromParts, readInstant } from '@/lib/format/dates';

export type ChangeType = 'percentage' | 'fixed';

export type IncreaseVariant = { id: string; productId: string; baseCost?: number | null; wholesalePrice?: number | null };

const amount = (value: number | null | undefined) => (typeof value === 'number' && Number.isFinite(value) ? value : 0);

/** The typed value: 0 when empty or not a number. */
export function increaseValue(text: string): number {
  return readPercent(text) ?? 0;
}

export function increasedPrice(price: number, changeType: ChangeType, value: number): number {
  return changeType === 'percentage' ? withPercent(price, value) : withAdded(price, value);
}

export type IncreaseItem = {
  productId: string;
  variantId: string;
  previousBaseCost: number;
  previousWholesalePrice: number;
  newBaseCost: number;
  newWholesalePrice: number;
  changeType: ChangeType;
  changeValue: number;
};

export function increaseItems(variants: readonly IncreaseVariant[], changeType: ChangeType, value: number): IncreaseItem[] {
  return variants.map((variant) => {
    const previousBaseCost = amount(variant.baseCost);
    const previousWholesalePrice = amount(variant.wholesalePrice);
    return {
      productId: variant.productId,
      variantId: variant.id,
      previousBaseCost,
      previousWholesalePrice,
      newBaseCost: increasedPrice(previousBaseCost, changeType, value),
      newWholesalePrice: increasedPrice(previousWholesalePrice, changeType, value),
      changeType,
      changeValue: value,
    };
  });
}

/** Why "Previsualizar" is held, or null: nothing chosen, no value, or a price that would fall below 0. */
export function previewRefusal(items: readonly IncreaseItem[], value: number): string | null {
  if (items.length === 0 || value === 0) return 'Elegí variantes y un valor distinto de 0';
  if (items.some((item) => item.newBaseCost < 0 || item.newWholesalePrice < 0)) return 'El aumento deja precios por debajo de 0';
  return null;
}

/** The chosen day ("2026-03-20") as the instant of its local midnight. */
export function scheduledInstant(day: string): string | undefined {
  const match = /^(\d{4})-(\d{2})-(\d{2})$/.exec(day);
  if (!match) return undefined;
  const date = dayFromParts(Number(match[1]), Number(match[2]), Number(match[3]));
  date?.setHours(0, 0, 0, 0);
  return date?.toISOString();
}

/** "20 de marzo de 2026": the local day of a scheduled instant. */
export function scheduledDayText(instant: string): string {
  const date = readInstant(instant);
  if (!date) return '';
  return date.toLocaleDateString('es-AR', { day: '2-digit', month: 'long', year: 'numeric' });
}

export type DraftBody = { name?: string; description?: string; scheduledAt?: string; items: IncreaseItem[] };

export function draftBody(form: { name: string; description: string; day: string }, items: IncreaseItem[]): DraftBody {
  const name = form.name.trim();
  const description = form.description.trim();
  const scheduledAt = form.day ? scheduledInstant(form.day) : undefined;
  return {
    ...(name ? { name } : {}),
    ...(description ? { description } : {}),
    ...(scheduledAt ? { scheduledAt } : {}),
    items,
  };
}
