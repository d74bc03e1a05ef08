// Typed percentages. A number field hands over "2.5", a shop person types
// "2,5": both mean two and a half per cent. Money's reader would take the
// dot for a thousands mark and read 25, so percentages have their own.

import { formatPercent } from './numbers';

/**
 * A typed or stored percentage as a number; `undefined` when empty or not a
 * number. "2,5", "2.5" and "2,5 %" read 2.5; where both marks appear the last
 * one is the decimal mark ("1.234,5" and "1,234.5" read 1234.5).
 */
export function readPercent(value: unknown): number | undefined {
  if (typeof value === 'number') return Number.isFinite(value) ? value : undefined;
  if (typeof value !== 'string') return undefined;
  let text = value.replace(/[\s%]/g, '');
  const lastComma = text.lastIndexOf(',');
  const lastDot = text.lastIndexOf('.');
  if (lastComma >= 0 && lastDot >= 0) {
    const grouping = lastComma > lastDot ? '.' : ',';
    text = text.replaceAll(grouping, '');
  }
  text = text.replace(',', '.');
  if (!/^[+-]?(\d+\.?\d*|\.\d+)$/.test(text)) return undefined;
  const number = Number(text);
  return Number.isFinite(number) ? number : undefined;
}

/** `readPercent`, with `fallback` for an empty or unreadable value. */
export function parsePercent(value: unknown, fallback = 0): number {
  return readPercent(value) ?? fallback;
}

/** A rate held to 0..100 (a discount or a commission can't pass the whole). */
export function clampPercent(value: number): number {
  if (!Number.isFinite(value)) return 0;
  return Math.min(100, Math.max(0, value));
}

/** A rate as a shop reads it: decimal comma and a space before the sign (3.5 → "3,5 %"); "-" for one no shop can have. */
export function percentText(value: number): string {
  return formatPercent(value, 2);
}
