// The one reader every back-office answer goes through before a screen sees
// it: a list of records holds records only, at any depth. A null, a text, a
// number or an empty object among the rows (a hostile or broken answer) is
// dropped where it arrives, so no row, nested discount, supplier entry, price
// or due date of a screen meets one.

/** An entry a screen can read fields of: not null, a number, a text or a list. */
export function isRecord(entry: unknown): entry is Record<string, unknown> {
  return typeof entry === 'object' && entry !== null && !Array.isArray(entry);
}

/** A record that carries something: an empty object names nothing a row could show. */
export function isFilledRecord(entry: unknown): entry is Record<string, unknown> {
  if (!isRecord(entry)) return false;
  for (const key in entry) if (Object.prototype.hasOwnProperty.call(entry, key)) return true;
  return false;
}

/**
 * A list with its stray entries dropped: null and undefined always; anything
 * that is not a filled record when the list holds records. A list of texts or
 * numbers keeps them. Each kept entry is read the same way. Nothing is copied
 * until an entry changes: an answer of 50,000 clean rows is read, not rebuilt.
 */
function readableList(list: readonly unknown[]): unknown[] {
  const holdsRecords = list.some(isRecord);
  let kept: unknown[] | undefined;
  for (let index = 0; index < list.length; index++) {
    const entry = list[index];
    const stray = entry === null || entry === undefined || (holdsRecords && !isFilledRecord(entry));
    const read = stray ? entry : readableAnswer(entry);
    if (kept === undefined && (stray || read !== entry)) kept = list.slice(0, index);
    if (kept !== undefined && !stray) kept.push(read);
  }
  return kept ?? (list as unknown[]);
}

/**
 * The answer with every list in it read by `readableList`. What needs no
 * change comes back as the same object, so the caches keep their identities.
 */
export function readableAnswer<T>(value: T): T {
  if (Array.isArray(value)) return readableList(value) as T;
  if (!isRecord(value)) return value;
  let copy: Record<string, unknown> | undefined;
  for (const key in value) {
    if (!Object.prototype.hasOwnProperty.call(value, key)) continue;
    const field = value[key];
    if (field === null || typeof field !== 'object') continue;
    const read = readableAnswer(field);
    if (read !== field) (copy ??= { ...value })[key] = read;
  }
  return (copy ?? value) as T;
}
