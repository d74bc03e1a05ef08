// What every list read holds its answers to, REST and GraphQL alike.

/** The failure of a list read whose answer carries no list. */
export const notAListText = 'La respuesta no trae la lista';

/** At most `pageSize` rows (all when no size): a page never draws more than it asked for. */
export function firstRows<T>(rows: T[], pageSize?: number): T[] {
  return pageSize !== undefined && rows.length > pageSize ? rows.slice(0, pageSize) : rows;
}

/** An entry a screen can read fields of: not null, a number, a text or a list. */
export function isRecord(entry: unknown): entry is Record<string, unknown> {
  return typeof entry === 'object' && entry !== null && !Array.isArray(entry);
}

/**
 * The records of a list, skipping any entry that is not one: a null in the
 * middle of an answer must not take the whole screen down. The same list comes
 * back when nothing was skipped.
 */
export function recordsOf<T>(rows: readonly unknown[]): T[] {
  return (rows.every(isRecord) ? rows : rows.filter(isRecord)) as T[];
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
