// How the chips of a filter drawer write their values.

import { formatAmount } from '@/lib/format/money';
import { dayBoundary } from '../form-pieces/DateField';
import { amountBound } from './amount-bound';
import type { Named } from './ChooserField';

/** "$ 1.234,50" of a typed bound (0 when it does not count). */
export const chipAmount = (text: string) => `$ ${formatAmount(amountBound(text) ?? 0)}`;
/** "2026-12-01" → "01/12/2026". */
export const chipDay = (day: string) => day.split('-').reverse().join('/');
export const chipNames = (entries: readonly Named[]) => entries.map((entry) => entry.name).join(', ');
/** The checked values by their labels, an unknown one by its own text. */
export const chipLabels = (values: readonly string[], choices: readonly { value: string; label: string }[]) =>
  values.map((value) => choices.find((entry) => entry.value === value)?.label ?? value).join(', ');

type Bound<K> = readonly [key: K, words: string, typed: string];

/** A chip for each typed amount bound that counts, in the order given: "Monto mayor a $ 1.500,00". */
export const amountChips = <K extends string>(bounds: readonly Bound<K>[]) =>
  bounds.filter(([, , typed]) => amountBound(typed) !== undefined).map(([key, words, typed]) => ({ key, label: `${words} ${chipAmount(typed)}` }));
/** A chip for each picked day that is a real day: "Fecha desde 01/12/2026". */
export const dayChips = <K extends string>(days: readonly Bound<K>[]) =>
  days.filter(([, , day]) => dayBoundary(day, 'start') !== null).map(([key, words, day]) => ({ key, label: `${words} ${chipDay(day)}` }));
