// What a screen needs of the records an answer brings, said once where the
// read is made: the fields without which a record is no row of its list, the
// texts it shows, the lists and records nested in it. A record read through
// its shape holds every text as a text ("" where none came or something else
// came), every list as a list, every nested record as a record or null, so a
// screen can trim, compare, search and map them without meeting undefined.

import { isRecord } from './readable-answer';

export type RecordShape = {
  /** Fields without which the record is left out of its list: missing, null or an empty text (a nested record: one its shape refuses). */
  required?: readonly string[];
  /** Fields read as text: anything but a text is "". */
  texts?: readonly string[];
  /** Fields read as lists (anything else is []), their records each read by their own shape (null: as they came). */
  lists?: Readonly<Record<string, RecordShape | null>>;
  /** Nested records: anything but a record, or one without what its shape requires, is null. */
  records?: Readonly<Record<string, RecordShape>>;
};

const present = (value: unknown) => value !== undefined && value !== null && value !== '';

/** The record as its shape reads it, or undefined when it is no record or lacks a required field. */
export function shapedRecord<T>(value: unknown, shape: RecordShape): T | undefined {
  if (!isRecord(value)) return undefined;
  if (shape.required?.some((field) => !present(value[field]))) return undefined;
  const out: Record<string, unknown> = { ...value };
  for (const field of shape.texts ?? []) if (typeof out[field] !== 'string') out[field] = '';
  for (const [field, entries] of Object.entries(shape.lists ?? {})) {
    const list = out[field];
    out[field] = !Array.isArray(list) ? [] : entries ? shapedRecords(list, entries) : list.filter(isRecord);
  }
  for (const [field, nested] of Object.entries(shape.records ?? {})) {
    out[field] = shapedRecord(out[field], nested) ?? null;
    // A required nested record (a variant's product) that is no such record takes its record with it.
    if (out[field] === null && shape.required?.includes(field)) return undefined;
  }
  return out as T;
}

/** The records of a list as their shape reads them; entries that are no such record are left out. */
export function shapedRecords<T>(rows: unknown, shape: RecordShape): T[] {
  if (!Array.isArray(rows)) return [];
  return rows.flatMap((row) => {
    const read = shapedRecord<T>(row, shape);
    return read === undefined ? [] : [read];
  });
}
