// The shipping editor's draft and the values it saves. Amounts are typed the
// Argentine way ("2.500" is two thousand five hundred) and sent as numbers.
// A free-shipping period starts at midnight UTC of its first day and ends at
// 23:59:59 local time of its last: the end is read back by its local day, so
// in Argentina it does not show (and save) a day later each time.

import { fieldNumberText } from '@/lib/format/numbers';
import { parseMoney } from '@/lib/format/money';
import type { FreeShipping, OnlineStore, ReturnPolicy, ShippingConfig, StoreShop } from '@/services/ecommerce/store-types';
import { formatDay, readInstant } from '@/lib/format/dates';

export type ShippingDraft = {
  pickupEnabled: boolean;
  flatRateEnabled: boolean;
  flatRateCost: string;
  freeShippingThreshold: number | null;
  freeEnabled: boolean;
  minimumAmount: string;
  startDay: string;
  endDay: string;
  /** The stored texts, sent back as they are while their day is not changed. */
  storedStart: string | null;
  storedEnd: string | null;
  showAsBanner: boolean;
  bannerText: string;
  returnEnabled: boolean;
  returnContent: string;
};

const pad = (value: number) => String(value).padStart(2, '0');
const localDay = (at: Date) => `${at.getFullYear()}-${pad(at.getMonth() + 1)}-${pad(at.getDate())}`;

export function startDayOf(text: string | null | undefined): string {
  return text ? text.split('T')[0] : '';
}
export function endDayOf(text: string | null | undefined): string {
  if (!text) return '';
  const at = readInstant(text);
  return at ? localDay(at) : text.split('T')[0];
}
export function startText(day: string): string | null {
  return day ? `${day}T00:00:00.000Z` : null;
}
export function endText(day: string): string | null {
  if (!day) return null;
  const [year, month, date] = day.split('-').map(Number);
  return new Date(year, month - 1, date, 23, 59, 59).toISOString();
}

const amountText = (value: unknown) => (typeof value === 'number' && Number.isFinite(value) ? fieldNumberText(value) : '');

export function shippingDraft(store: Pick<OnlineStore, 'shippingConfig' | 'returnPolicy'>): ShippingDraft {
  const config: NonNullable<OnlineStore['shippingConfig']> = store.shippingConfig ?? {};
  const free: Partial<FreeShipping> = config.freeShipping ?? {};
  return {
    pickupEnabled: config.pickupEnabled ?? true,
    flatRateEnabled: config.flatRateEnabled ?? false,
    flatRateCost: amountText(config.flatRateCost),
    freeShippingThreshold: typeof config.freeShippingThreshold === 'number' ? config.freeShippingThreshold : config.freeShippingThreshold ? Number(config.freeShippingThreshold) : null,
    freeEnabled: free.enabled ?? false,
    minimumAmount: amountText(free.minimumAmount),
    startDay: startDayOf(free.startDate),
    endDay: endDayOf(free.endDate),
    storedStart: free.startDate ?? null,
    storedEnd: free.endDate ?? null,
    showAsBanner: free.showAsBanner ?? false,
    bannerText: free.bannerText ?? '',
    returnEnabled: store.returnPolicy?.enabled ?? false,
    returnContent: store.returnPolicy?.content ?? '',
  };
}

/** A typed amount in pesos (whole cents), null when empty; an error text when negative. */
export function readAmount(text: string): number | null | { error: string } {
  if (!text.trim()) return null;
  const value = parseMoney(text);
  if (/^\s*-/.test(text) || value < 0) return { error: 'El monto no puede ser negativo' };
  return value;
}

export type ShippingSave = { returnPolicy: ReturnPolicy; shippingConfig: ShippingConfig };

export function shippingToSave(draft: ShippingDraft): ShippingSave | { error: string } {
  const cost = readAmount(draft.flatRateCost);
  if (cost && typeof cost === 'object') return { error: `Costo de envío: ${cost.error}` };
  const minimum = readAmount(draft.minimumAmount);
  if (minimum && typeof minimum === 'object') return { error: `Monto mínimo: ${minimum.error}` };
  if (draft.startDay && draft.endDay && draft.startDay > draft.endDay) return { error: 'La fecha de fin no puede ser anterior a la de inicio' };
  return {
    returnPolicy: { enabled: draft.returnEnabled, content: draft.returnContent.trim() ? draft.returnContent : null },
    shippingConfig: {
      pickupEnabled: draft.pickupEnabled,
      flatRateEnabled: draft.flatRateEnabled,
      flatRateCost: cost as number | null,
      freeShippingThreshold: draft.freeShippingThreshold,
      freeShipping: {
        enabled: draft.freeEnabled,
        minimumAmount: minimum as number | null,
        startDate: draft.startDay && draft.startDay === startDayOf(draft.storedStart) ? draft.storedStart : startText(draft.startDay),
        endDate: draft.endDay && draft.endDay === endDayOf(draft.storedEnd) ? draft.storedEnd : endText(draft.endDay),
        showAsBanner: draft.showAsBanner,
        bannerText: draft.bannerText.trim() ? draft.bannerText : null,
      },
    },
  };
}

const shown = (day: string) => formatDay(day);

export function freeShippingNotice(startDay: string, endDay: string): string {
  if (startDay && endDay) return `El envío gratis estará activo del ${shown(startDay)} al ${shown(endDay)}.`;
  if (startDay) return `El envío gratis se activará a partir del ${shown(startDay)}.`;
  if (endDay) return `El envío gratis estará activo hasta el ${shown(endDay)}.`;
  return 'El envío gratis se aplicará de forma permanente (sin rango de fechas).';
}

/** The pickup address from the shop's parts that are present. */
export function pickupAddress(shop: StoreShop | undefined): string {
  if (!shop) return '';
  return [shop.street, shop.streetNumber, shop.city, shop.state].filter((part) => part && String(part).trim()).join(', ');
}
