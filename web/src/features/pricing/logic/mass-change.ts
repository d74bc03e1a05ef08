// What a mass price change does to each selected price, and the sentence of
// its preview. Every value is recomputed from the price as it was selected,
// so typing 10 and then 20 under "Sumar" adds 20, not 30.

import { formatMoney, parseApiAmount, parseMoney, toCents } from '@/lib/format/money';
import { formatNumber, NO_FIGURE } from '@/lib/format/numbers';
import { clampPercent, parsePercent, readPercent } from '@/lib/format/percent';
import { centsToAmountText, raiseByPercent } from './money-steps';

export type PropThatChange = 'baseCost' | 'discountsAndTaxes' | 'profitMargin' | 'wholesalerProfitMargin';
export type MoneyOrPercentage = 'money' | 'percentage';
export type Operation = 'add' | 'reduce' | 'replace';

export type MassChange = { prop: PropThatChange; kind: MoneyOrPercentage; operation: Operation; typed: string };

/**
 * The typed value as a number, or undefined while it does not read or is
 * below 0 (a "-" typed under "Sumar" would take a cost below 0). A base-cost
 * percentage above 100 counts as 100.
 */
export function typedValue(change: Pick<MassChange, 'prop' | 'kind' | 'typed'>): number | undefined {
  const text = change.typed.trim();
  if (text === '') return undefined;
  const isMoney = change.prop === 'baseCost' && change.kind === 'money';
  const value = isMoney ? (/^[\d.,\s$]+$/.test(text) ? parseMoney(text) : undefined) : readPercent(text);
  if (value === undefined || value < 0) return undefined;
  return change.prop === 'baseCost' && change.kind === 'percentage' ? Math.min(value, 100) : value;
}

/** The new base cost as text in the "1.234,50" form. */
function newBaseCost(original: unknown, change: MassChange, value: number): string {
  const old = toCents(parseApiAmount(original));
  let cents: number;
  if (change.kind === 'percentage') cents = raiseByPercent(old, change.operation === 'reduce' ? -value : value);
  else cents = change.operation === 'replace' ? toCents(value) : change.operation === 'add' ? old + toCents(value) : old - toCents(value);
  return cents <= 0 ? '0' : centsToAmountText(cents);
}

function newMargin(original: unknown, change: MassChange, value: number): number {
  const old = parsePercent(original);
  if (change.operation === 'add') return Math.min(old + value, 100);
  if (change.operation === 'reduce') return Math.max(old - value, 0);
  return clampPercent(value);
}

type Changeable = { baseCost: unknown; profitMargin?: unknown; wholesalerProfitMargin?: unknown };

/**
 * The fields a change gives one price, worked from its original; nothing
 * while the typed value does not read. The scheme change is not worked here:
 * the editor's scheme is copied whole.
 */
export type ChangedFields = { baseCost?: string; profitMargin?: number; wholesalerProfitMargin?: number };

export function changedFields<T extends Changeable>(original: T, change: MassChange): ChangedFields {
  const value = typedValue(change);
  if (value === undefined || change.prop === 'discountsAndTaxes') return {};
  if (change.prop === 'baseCost') return { baseCost: newBaseCost(original.baseCost, change, value) };
  // A missing wholesale margin counts as 0.
  return { [change.prop]: newMargin(original[change.prop] ?? 0, change, value) };
}

/** The `type` the back office takes: a wholesale margin goes as "profitMargin" (its rows carry the new wholesale margin). */
export function bulkType(prop: PropThatChange): Exclude<PropThatChange, 'wholesalerProfitMargin'> {
  return prop === 'wholesalerProfitMargin' ? 'profitMargin' : prop;
}

const propertyNames: Record<PropThatChange, string> = {
  baseCost: 'el Costo Base',
  profitMargin: 'el Porcentaje de ganancia',
  wholesalerProfitMargin: 'el Porcentaje de ganancia mayorista',
  discountsAndTaxes: 'los Impuestos y descuentos',
};

const verbs: Record<Operation, string> = { add: 'aumentando', reduce: 'disminuyendo', replace: 'reemplazando' };

const percentText = (value: number) => {
  const text = formatNumber(value, 2);
  return text === NO_FIGURE ? NO_FIGURE : `${text}%`;
};

/** "Estás aumentando en 10% el Costo Base de todos estos productos". */
export function massChangeSentence(change: MassChange): string {
  const counted = change.prop === 'baseCost' || change.prop === 'profitMargin';
  const verb = counted ? verbs[change.operation] : 'cambiando';
  const value = typedValue(change);
  let amount = '';
  if (counted && value !== undefined) {
    amount = change.prop === 'baseCost' && change.kind === 'money' ? `en ${formatMoney(value)}` : `en ${percentText(value)}`;
  }
  return ['Estás', verb, amount, propertyNames[change.prop], 'de todos estos productos'].filter(Boolean).join(' ');
}
