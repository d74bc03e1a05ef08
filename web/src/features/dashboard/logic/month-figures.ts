// Month-over-month figures of the report views: the current month's row, the
// change against the previous month and the chart series.

import { parseApiAmount, toCents } from '@/lib/format/money';
import { formatFixed } from '@/lib/format/numbers';

export type MonthValue = { month?: unknown; value: unknown };

export const monthLabels = ['Ene', 'Feb', 'Mar', 'Abr', 'May', 'Jun', 'Jul', 'Ago', 'Sep', 'Oct', 'Nov', 'Dic'] as const;

export const previousMonth = (month: number) => (month === 1 ? 12 : month - 1);

/** A report's figure as the back office sends it (a number, or its dot-decimal text); undefined when it is none. */
export function readableFigure(value: unknown): number | undefined {
  const text = typeof value === 'string' ? value.trim() : undefined;
  const number = typeof value === 'number' ? value : text ? Number(text) : NaN;
  return Number.isFinite(number) ? parseApiAmount(number) : undefined;
}

/** A row's month, 1..12, or undefined when it came without a readable one. */
export function monthOf(row: { month?: unknown }): number | undefined {
  const month = readableFigure(row.month);
  return month !== undefined && Number.isInteger(month) && month >= 1 && month <= 12 ? month : undefined;
}

/**
 * A month of a series: its row's figure ('unreadable' when the row came
 * without one), 'missing' when no row is of that month, and 'unknown' when
 * none is but some row came without a readable month (it may be this one).
 */
function monthFigure(rows: readonly MonthValue[], month: number): number | 'missing' | 'unknown' | 'unreadable' {
  const row = rows.find((entry) => monthOf(entry) === month);
  if (row === undefined) return rows.some((entry) => monthOf(entry) === undefined) ? 'unknown' : 'missing';
  return readableFigure(row.value) ?? 'unreadable';
}

/**
 * A month card's figure from its report's first row: 0 when the report has no
 * row (a month with nothing in it, as the report says); undefined, shown "-",
 * when the row came without a readable figure, so a record cut short never
 * reads as a month of $ 0,00.
 */
export function reportFigure(rows: readonly Record<string, unknown>[] | undefined, field: string): number | undefined {
  const row = rows?.[0];
  return row === undefined ? 0 : readableFigure(row[field]);
}

/**
 * The current month's figure of a series: 0 without its row; undefined when
 * its row came without a readable figure, or when a row came without a
 * readable month, which may be the current one's: a margin read that way is
 * no month of $ 0,00.
 */
export function figureOfMonth(rows: readonly MonthValue[], month: number): number | undefined {
  const figure = monthFigure(rows, month);
  return figure === 'missing' ? 0 : typeof figure === 'number' ? figure : undefined;
}

export type Trend = { percent: number | undefined; text: string; direction: 'up' | 'down' | 'neutral' };

/**
 * The change of the current month against the previous one, in percent with
 * one decimal. A missing month, or a previous month of 0, gives 0. The
 * previous value is taken as its size: a net margin can be negative, and going
 * from -1.000 to -500 is a gain. A month whose figure, or whose row's month,
 * came unreadable gives no change at all ("-"), not a change of 0.
 */
export function monthOverMonth(rows: readonly MonthValue[], currentMonth: number): Trend {
  const current = monthFigure(rows, currentMonth);
  const previous = monthFigure(rows, previousMonth(currentMonth));
  if (current === 'unknown' || current === 'unreadable' || previous === 'unknown' || previous === 'unreadable') {
    return { percent: undefined, text: '-', direction: 'neutral' };
  }
  let percent = 0;
  if (typeof current === 'number' && typeof previous === 'number' && toCents(previous) !== 0) {
    percent = ((toCents(current) - toCents(previous)) / Math.abs(toCents(previous))) * 100;
  }
  const rounded = Math.round(percent * 10) / 10;
  return { percent: rounded, text: formatFixed(rounded, 1), direction: rounded >= 0 ? 'up' : 'down' };
}

/**
 * The value axis: "1,0M" from a million, "12K" from a thousand, else the
 * number. A net margin can be negative: its labels go by size too ("-12K").
 */
export function axisLabel(value: number): string {
  const size = Math.abs(value);
  if (size >= 1_000_000) return `${formatFixed(value / 1_000_000, 1)}M`;
  if (size >= 1_000) return `${(value / 1_000).toFixed(0)}K`;
  return String(value);
}

export type ChartPoint = { month: number; label: string; value: number };

/** A chart's points sorted by month; hidden amounts give a flat line of zeros. */
export function chartSeries(rows: readonly MonthValue[], hidden = false): ChartPoint[] {
  return [...rows]
    .map((row) => ({ month: Number(row.month), value: hidden ? 0 : parseApiAmount(row.value) }))
    .filter((row) => row.month >= 1 && row.month <= 12)
    .sort((a, b) => a.month - b.month)
    .map((row) => ({ ...row, label: monthLabels[row.month - 1] }));
}
