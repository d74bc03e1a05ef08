import { readInstant } from '@/lib/format/dates';
// Prices and badges of the previews' product cards.

export type SampleOffer = { type: string; percent?: number; buy?: number; pay?: number; amount?: number; endsAt?: string | null };

const cardMoney = new Intl.NumberFormat('es-AR', { style: 'currency', currency: 'ARS', minimumFractionDigits: 0, maximumFractionDigits: 0 });

/** "$ 12.999": whole pesos, es-AR style. */
export function formatCardMoney(amount: number): string {
  return cardMoney.format(amount).replace(/\u00a0/g, ' ');
}

export type CardPrice = { price: string; struck: string | null; discountBadge: string | null };

/** A percentage offer lowers the price (whole pesos); else a compare-at price is struck, with its discount when there is no offer. */
export function cardPrice(price: number, compareAt: number | null | undefined, offer: SampleOffer | null | undefined): CardPrice {
  if (offer?.type === 'productUnityPercent' && offer.percent) {
    return { price: formatCardMoney(Math.round((price * (100 - offer.percent)) / 100)), struck: formatCardMoney(price), discountBadge: null };
  }
  if (compareAt && compareAt > price) {
    return { price: formatCardMoney(price), struck: formatCardMoney(compareAt), discountBadge: offer ? null : `-${Math.round(((compareAt - price) / compareAt) * 100)}%` };
  }
  return { price: formatCardMoney(price), struck: null, discountBadge: null };
}

export function offerBadge(offer: SampleOffer): string {
  switch (offer.type) {
    case 'productNxM':
      return `${offer.buy ?? 2}x${offer.pay ?? 1}`;
    case 'productUnityPercent':
    case 'cartPercent':
      return `${offer.percent}% OFF`;
    case 'cartAmount':
      return `${formatCardMoney(offer.amount ?? 0)} OFF`;
    default:
      return 'Oferta';
  }
}

const hour = 3_600_000;
const day = 24 * hour;
const shortDate = new Intl.DateTimeFormat('es-AR', { day: 'numeric', month: 'short' });

export function deadlineBadge(endsAt: string | null | undefined, now: Date): string | null {
  if (!endsAt) return null;
  const ends = readInstant(endsAt);
  if (!ends) return null;
  const left = ends.getTime() - now.getTime();
  if (!Number.isFinite(left) || left <= 0) return null;
  if (left < hour) return 'Último minuto!';
  if (left < 2 * day) return 'Últimas horas!';
  if (left < 7 * day) return `Quedan ${Math.ceil(left / day)} días`;
  return `Vence ${shortDate.format(ends)}`;
}

export const categoryGradients = [
  ['#667eea', '#764ba2'],
  ['#f093fb', '#f5576c'],
  ['#4facfe', '#00f2fe'],
  ['#43e97b', '#38f9d7'],
  ['#fa709a', '#fee140'],
  ['#a18cd1', '#fbc2eb'],
] as const;

export function categoryGradient(index: number): string {
  const [from, to] = categoryGradients[index % categoryGradients.length];
  return `linear-gradient(135deg, ${from}, ${to})`;
}
