// Month-over-month figures of the report views: the current month's row, the
// change against the previous month and the chart series.

import { parseApiAmount, toCents } from '@/lib/format/money';
import { formatFixed } from '@/lib/format/numbers';

export type MonthValue = { month: number; value: unknown };

export const monthLabels = ['Ene', 'Feb', 'Mar', 'Abr', 'May', 'Jun', 'Jul', 'Ago', 'Sep', 'Oct', 'Nov', 'Dic'] as const;

export const previousMonth = (month: number) => (month === 1 ? 12 : month - 1);

export function valueOfMonth(rows: readonly MonthValue[], month: number): number | undefined {
  const row = rows.find((entry) => Number(entry.month) === month);
  return row === undefined ? undefined : parseApiAmount(row.value);
}

/** A report's figure as the back office sends it (a number, or its dot-decimal text); undefined when it is none. */
function readableFigure(value: unknown): number | undefined {
  const text = typeof value === 'string' ? value.trim() : undefined;
  const number = typeof value === 'number' ? value : text ? Number(text) : NaN;
  return Number.isFinite(number) ? parseApiAmount(number) : undefined;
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

/** The current month's figure of a series: 0 without its row, undefined when its row came without a readable figure. */
export function figureOfMonth(rows: readonly MonthValue[], month: number): number | undefined {
  const row = rows.find((entry) => Number(entry.month) === month);
  return row === undefined ? 0 : readableFigure(row.value);
}

export type Trend = { percent: number; text: string; direction: 'up' | 'down' };

/**
 * The change of the current month against the previous one, in percent with
 * one decimal. A missing month, or a previous month of 0, gives 0. The
 * previous value is taken as its size: a net margin can be negative, and going
 * from -1.000 to -500 is a gain.
 */
export function monthOverMonth(rows: readonly MonthValue[], currentMonth: number): Trend {
  const current = valueOfMonth(rows, currentMonth);
  const previous = valueOfMonth(rows, previousMonth(currentMonth));
  let percent = 0;
  if (current !== undefined && previous !== undefined && toCents(previous) !== 0) {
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
