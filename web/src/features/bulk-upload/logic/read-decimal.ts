// A measure as shops write it: "2.5" or "0,5", "1.234,5" as an Argentine
// locale writes it and "1,234.5" as an English one. Only a number with one
// mark followed by three digits ("1.234", "1,234") reads two ways; what it
// is depends on who wrote it.

import type { NumberConvention } from './cell-types';

/** The two readings of a number such as "1.234": with a decimal comma (1234) and with a decimal point (1.234). */
export type TwoReadings = { readings: [decimalComma: number, decimalPoint: number] };

type Shape = 'integer' | 'either' | 'comma' | 'point' | 'none';

const integer = /^[+-]?\d+$/;
// One mark and three digits after a first group without a leading zero: "1.234", "12,345".
const eitherWay = /^[+-]?[1-9]\d{0,2}[.,]\d{3}$/;
// Thousands groups never start with 0: "0.125" is a decimal, whoever wrote it.
const commaDecimal = /^[+-]?([1-9]\d{0,2}(\.\d{3})+|\d+)(,\d*)?$/;
const pointDecimal = /^[+-]?(\d+(\.\d*)?|\.\d+)([eE][+-]?\d+)?$/;
const pointGrouped = /^[+-]?[1-9]\d{0,2}(,\d{3})+(\.\d*)?$/;

function shapeOf(written: string): Shape {
  if (integer.test(written)) return 'integer';
  if (eitherWay.test(written)) return 'either';
  if (commaDecimal.test(written)) return 'comma';
  if (pointDecimal.test(written) || pointGrouped.test(written)) return 'point';
  return 'none';
}

const withDecimalComma = (written: string) => Number(written.replaceAll('.', '').replace(',', '.'));
const withDecimalPoint = (written: string) => Number(written.replaceAll(',', ''));

/**
 * What a file's numbers say of its decimal mark: "comma" when some number
 * reads only with a decimal comma ("1,5", "1.234,50") and none only with a
 * point, "point" the other way round, else "unknown".
 */
export function numberConventionOf(texts: Iterable<string>): NumberConvention {
  let comma = false;
  let point = false;
  for (const text of texts) {
    const shape = shapeOf(text.trim());
    comma ||= shape === 'comma';
    point ||= shape === 'point';
    if (comma && point) return 'unknown';
  }
  return comma ? 'comma' : point ? 'point' : 'unknown';
}

/**
 * The number a cell or a field holds: undefined when it is empty, 'invalid'
 * when something is written that is no number ("abc", "1,2,3", "5 kg"), and
 * both readings when it reads two ways and `convention` is "unknown". Without
 * a convention (a field, a workbook's text cell) a lone mark is the decimal
 * one: "1.234" is 1,234, as is "1,234".
 */
type Written = string | number | boolean | null | undefined;
export function readDecimal(value: Written): number | undefined | 'invalid';
export function readDecimal(value: Written, convention: NumberConvention | undefined): number | undefined | 'invalid' | TwoReadings;
export function readDecimal(value: Written, convention?: NumberConvention): number | undefined | 'invalid' | TwoReadings {
  if (typeof value === 'number') return Number.isFinite(value) ? value : 'invalid';
  if (value === null || value === undefined) return undefined;
  const written = String(value).trim();
  if (written === '') return undefined;
  const shape = shapeOf(written);
  let number: number;
  if (shape === 'either') {
    const readings: TwoReadings['readings'] = [withDecimalComma(written), withDecimalPoint(written)];
    if (convention === 'unknown') return { readings };
    const lone = written.includes(',') ? 'comma' : 'point';
    number = (convention ?? lone) === 'comma' ? readings[0] : readings[1];
  } else if (shape === 'integer' || shape === 'comma') number = withDecimalComma(written);
  else if (shape === 'point') number = withDecimalPoint(written);
  else number = Number.NaN;
  return Number.isFinite(number) ? number : 'invalid';
}

export const isTwoReadings = (reading: number | undefined | 'invalid' | TwoReadings): reading is TwoReadings => typeof reading === 'object';
