// What every list read holds its answers to, REST and GraphQL alike.

import { keptInSteps, type Slicing } from '@/lib/answers/in-steps';
import { readableRecord, readableRecords } from '@/lib/answers/readable-answer';

/** The failure of a list read whose answer carries no list. */
export const notAListText = 'La respuesta no trae la lista';

/** At most `pageSize` rows (all when no size): a page never draws more than it asked for. */
export function firstRows<T>(rows: T[], pageSize?: number): T[] {
  return pageSize !== undefined && rows.length > pageSize ? rows.slice(0, pageSize) : rows;
}

/**
 * The records of a list, skipping any entry that is not one (null, a number,
 * a text, a list, an empty object): a stray entry in the middle of an answer
 * must not take the whole screen down. The nested lists of each record are
 * read the same way, by the answers' one reader (`readableRecords`). The same
 * list comes back when nothing was skipped.
 */
export function recordsOf<T>(rows: readonly unknown[]): T[] {
  return readableRecords(rows) as T[];
}

/**
 * `recordsOf` in slices between which the page's main thread is given back:
 * the same records, the same list when nothing was skipped. `prepare` makes
 * each record read what its read needs (undefined: no row); it sees every
 * entry once, already read.
 */
export function recordsInSteps<T>(rows: readonly unknown[], prepare?: (record: Record<string, unknown>) => unknown, slicing?: Slicing): Promise<T[]> {
  const read = prepare
    ? (entry: unknown) => {
        const record = readableRecord(entry);
        return record === undefined ? undefined : prepare(record);
      }
    : readableRecord;
  return keptInSteps(rows, read, slicing) as Promise<T[]>;
}

/** The records of a list that carry every field in `fields` (not null or missing): a row that needs its id skips one without it. */
export function recordsWith<T>(rows: readonly unknown[], ...fields: string[]): T[] {
  const records = recordsOf<Record<string, unknown>>(rows);
  const whole = (entry: Record<string, unknown>) => fields.every((field) => entry[field] !== undefined && entry[field] !== null);
  return (records.every(whole) ? records : records.filter(whole)) as T[];
}

/** The list an answer must carry: anything else fails the read, so its screen shows the error and a retry, never an empty list. */
export function checkedList<T>(value: unknown): T[] {
  if (!Array.isArray(value)) throw new Error(notAListText);
  return recordsOf<T>(value);
}

/** Each record read by `parse`; an entry the reader refuses is skipped like a null one. */
export function parsedRecords<T>(rows: readonly unknown[], parse: (entry: unknown) => T): T[] {
  return recordsOf(rows).flatMap((entry) => {
    try {
      return [parse(entry)];
    } catch {
      return [];
    }
  });
}
