// What a screen needs of the records an answer brings, said once where the
// read is made: the fields without which a record is no row of its list, the
// texts it shows, the lists and records nested in it. A record read through
// its shape holds every text as a text ("" where none came or something else
// came), every list as a list, every nested record as a record or null, so a
// screen can trim, compare, search and map them without meeting undefined.
// A record whose figures are worked from its nested records names them
// `whole`: one of those cut short takes the record with it.

import { isOrHoldsRecord, isRecord } from './readable-answer';

export type RecordShape = {
  /** Fields without which the record is left out of its list: missing, null, an empty text, or a list or record where a value belongs (a nested record: one its shape refuses). */
  required?: readonly string[];
  /** Fields read as text: anything but a text is "". */
  texts?: readonly string[];
  /** Fields read as lists (anything else is []), their records each read by their own shape (null: as they came). */
  lists?: Readonly<Record<string, RecordShape | null>>;
  /**
   * Lists and records of `lists` and `records` the record's figures are
   * worked from: a list that is no list or holds an entry its shape refuses,
   * or a record of the wrong kind or one its shape refuses, takes the record
   * with it, since a figure worked without it would be wrong and look right.
   * Null says "none", as an empty list does.
   */
  whole?: readonly string[];
  /** Nested records: anything but a record, or one without what its shape requires, is null. */
  records?: Readonly<Record<string, RecordShape>>;
};

const present = (value: unknown) => value !== undefined && value !== null && value !== '';
/** A value a required field can hold: a list or a record is no id, name or figure. */
const isValue = (value: unknown) => present(value) && typeof value !== 'object';

/** The record as its shape reads it, or undefined when it is no record or lacks a required field. */
export function shapedRecord<T>(value: unknown, shape: RecordShape): T | undefined {
  if (!isRecord(value)) return undefined;
  const nested = (field: string) => (shape.lists !== undefined && field in shape.lists) || (shape.records !== undefined && field in shape.records);
  if (shape.required?.some((field) => !(nested(field) ? present(value[field]) : isValue(value[field])))) return undefined;
  const out: Record<string, unknown> = { ...value };
  for (const field of shape.texts ?? []) if (typeof out[field] !== 'string') out[field] = '';
  for (const [field, entries] of Object.entries(shape.lists ?? {})) {
    const list = out[field];
    const whole = shape.whole?.includes(field) ?? false;
    if (!Array.isArray(list)) {
      if (whole && list !== null) return undefined;
      out[field] = [];
      continue;
    }
    const read = entries ? shapedRecords(list, entries) : list.filter(isRecord);
    if (whole && read.length < list.length) return undefined;
    out[field] = read;
  }
  for (const [field, recordShape] of Object.entries(shape.records ?? {})) {
    const came = out[field];
    out[field] = shapedRecord(came, recordShape) ?? null;
    // A required nested record (a variant's product) that is no such record takes its record with it.
    if (out[field] === null && (shape.required?.includes(field) || (shape.whole?.includes(field) && came !== null && came !== undefined))) return undefined;
  }
  return out as T;
}

const withWhole = new WeakMap<RecordShape, boolean>();

/** Whether the shape names a `whole` list or record at any depth (most do not: their rows are not walked again). */
function holdsWhole(shape: RecordShape): boolean {
  let known = withWhole.get(shape);
  if (known === undefined) {
    const nested = [...Object.values(shape.lists ?? {}), ...Object.values(shape.records ?? {})];
    known = (shape.whole?.length ?? 0) > 0 || nested.some((inner) => inner !== null && holdsWhole(inner));
    withWhole.set(shape, known);
  }
  return known;
}

/**
 * Whether the record's `whole` lists came without a list where a record
 * belongs, at any depth. Checked on the answer as it came, since the answers'
 * reader drops such entries (lib/answers/readable-answer.ts) before a shape
 * sees them; what else a whole list holds `shapedRecord` judges.
 */
export function wholeOnArrival(value: unknown, shape: RecordShape): boolean {
  if (!isRecord(value) || !holdsWhole(shape)) return true;
  for (const [field, entries] of Object.entries(shape.lists ?? {})) {
    const list = value[field];
    if (!Array.isArray(list)) continue;
    if (shape.whole?.includes(field) && list.some((entry) => Array.isArray(entry) && isOrHoldsRecord(entry))) return false;
    if (entries && !list.every((entry) => wholeOnArrival(entry, entries))) return false;
  }
  return Object.entries(shape.records ?? {}).every(([field, nested]) => wholeOnArrival(value[field], nested));
}

/** The records of a list as their shape reads them; entries that are no such record are left out. */
export function shapedRecords<T>(rows: unknown, shape: RecordShape): T[] {
  if (!Array.isArray(rows)) return [];
  return rows.flatMap((row) => {
    const read = shapedRecord<T>(row, shape);
    return read === undefined ? [] : [read];
  });
}
