// The one reader every back-office answer goes through before a screen sees
// it: a list of records holds records only, at any depth. A null, a text, a
// number or an empty object among the rows (a hostile or broken answer) is
// dropped where it arrives, so no row, nested discount, supplier entry, price
// or due date of a screen meets one; a text field holding a number or an
// object is left out of its record, as if it had not come.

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
 * that is not a filled record when the list holds records (or is read as a
 * list of records). A list of texts or numbers keeps them. Each kept entry is
 * read the same way. Nothing is copied until an entry changes: an answer of
 * 50,000 clean rows is read, not rebuilt.
 */
function readableList(list: readonly unknown[], holdsRecords = list.some(isRecord)): unknown[] {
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
 * Fields the back office only ever sends as text, whatever the record: names,
 * titles, descriptions, addresses' parts, contact data. Anything else there
 * (a number, a list, an object) is no value a screen could show or search, so
 * it is treated as absent, as a missing field is.
 */
export const textFields: ReadonlySet<string> = new Set([
  'name', 'lastName', 'firstName', 'fullName', 'businessName', 'legalName', 'title', 'subtitle', 'description',
  'observations', 'notes', 'slug', 'subdomain', 'street', 'city', 'province', 'email', 'combination', 'optionName',
]);

/**
 * Texts made of digits (a street number, a postal code, a phone, a tax id, a
 * barcode): a number there is the same text written without quotes, so it is
 * read as its digits rather than lost (a form that saves the record again
 * would otherwise send it back empty); anything else there is absent.
 */
export const digitTextFields: ReadonlySet<string> = new Set([
  'streetNumber', 'zipCode', 'postalCode', 'phone', 'cuit', 'dni', 'documentNumber', 'sku', 'barcode', 'checkNumber',
]);

/** What a text field holding something else than a text reads as: its digits, or absent (null stays: it says "none" already). */
function readText(key: string, field: unknown): { keep: true } | { set: string } | { drop: true } {
  if (field === null || field === undefined || typeof field === 'string') return { keep: true };
  if (digitTextFields.has(key)) return typeof field === 'number' && Number.isFinite(field) ? { set: String(field) } : { drop: true };
  return textFields.has(key) ? { drop: true } : { keep: true };
}

/**
 * The answer with every list in it read by `readableList`, and every text
 * field of a record that holds no text left out. What needs no change comes
 * back as the same object, so the caches keep their identities.
 */
export function readableAnswer<T>(value: T): T {
  if (Array.isArray(value)) return readableList(value) as T;
  if (!isRecord(value)) return value;
  let copy: Record<string, unknown> | undefined;
  for (const key in value) {
    if (!Object.prototype.hasOwnProperty.call(value, key)) continue;
    const field = value[key];
    const text = readText(key, field);
    if ('drop' in text) {
      delete (copy ??= { ...value })[key];
      continue;
    }
    if ('set' in text) {
      (copy ??= { ...value })[key] = text.set;
      continue;
    }
    if (field === null || typeof field !== 'object') continue;
    const read = readableAnswer(field);
    if (read !== field) (copy ??= { ...value })[key] = read;
  }
  return (copy ?? value) as T;
}

/**
 * The records of a list, read once: every entry that is not a filled record
 * (null, a number, a text, a list, `{}`) dropped, as `readableAnswer` drops
 * them from a list of records, even from a list that holds no record at all;
 * the same list when nothing changes.
 */
export function readableRecords(list: readonly unknown[]): Record<string, unknown>[] {
  return readableList(list, true) as Record<string, unknown>[];
}

/** One entry of a list of records as `readableRecords` reads it: the record read, or undefined for an entry that is none. */
export function readableRecord(entry: unknown): Record<string, unknown> | undefined {
  return isFilledRecord(entry) ? readableAnswer(entry) : undefined;
}
