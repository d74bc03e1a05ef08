// Money texts of the printed receipt. Kept here until the shared money
// formats of the page exist; the rules are the page-wide ones.
import type { Amount } from '../types';

function roundToCents(value: number): number {
  return Math.round(value * 100) / 100;
}

/**
 * Reads an amount as the screens keep it: a number as is, a text with the
 * comma as decimal mark ("1.234,50"). Anything unreadable is 0.
 */
export function parseMoney(value: Amount | unknown): number {
  if (typeof value === 'number') return Number.isFinite(value) ? roundToCents(value) : 0;
  if (typeof value !== 'string') return 0;
  const cleaned = value.replace(/[^\d,-]/g, '').replace(',', '.');
  const parsed = Number.parseFloat(cleaned);
  return Number.isFinite(parsed) ? roundToCents(parsed) : 0;
}

/** "$ 1.234,50"; a negative amount is "-$1.234,50". */
export function formatMoney(value: number): string {
  const safe = Number.isFinite(value) ? value : 0;
  const [whole, cents] = Math.abs(safe).toFixed(2).split('.');
  const grouped = whole.replace(/\B(?=(\d{3})+(?!\d))/g, '.');
  const negative = safe < 0 && Number(`${whole}.${cents}`) !== 0;
  return negative ? `-$${grouped},${cents}` : `$ ${grouped},${cents}`;
}
