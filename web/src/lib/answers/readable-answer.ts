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
 * that is not a filled record when the list holds records. A list of texts or
 * numbers keeps them. Each kept entry is read the same way.
 */
function readableList(list: readonly unknown[]): unknown[] {
  const holdsRecords = list.some(isRecord);
  let changed = false;
  const kept: unknown[] = [];
  for (const entry of list) {
    if (entry === null || entry === undefined || (holdsRecords && !isFilledRecord(entry))) {
      changed = true;
      continue;
    }
    const read = readableAnswer(entry);
    if (read !== entry) changed = true;
    kept.push(read);
  }
  return changed ? kept : (list as unknown[]);
}

/**
 * Fields the back office only ever sends as text, whatever the record: names,
 * titles, descriptions, addresses' parts, contact data, product codes.
 * Anything else there (a number, a list, an object) is no value a screen
 * could show or search, so it is treated as absent, as a missing field is.
 */
export const textFields: ReadonlySet<string> = new Set([
  'name', 'lastName', 'firstName', 'fullName', 'businessName', 'legalName', 'title', 'subtitle', 'description',
  'observations', 'notes', 'slug', 'subdomain', 'street', 'streetNumber', 'city', 'province', 'zipCode', 'postalCode',
  'email', 'phone', 'cuit', 'dni', 'documentNumber', 'sku', 'barcode', 'combination', 'optionName', 'checkNumber',
]);

/** A text field holding something else than a text (null stays: it says "none" already). */
const wrongText = (key: string, field: unknown) => field !== null && field !== undefined && typeof field !== 'string' && textFields.has(key);

/**
 * The answer with every list in it read by `readableList`, and every text
 * field of a record that holds no text left out. What needs no change comes
 * back as the same object, so the caches keep their identities.
 */
export function readableAnswer<T>(value: T): T {
  if (Array.isArray(value)) return readableList(value) as T;
  if (!isRecord(value)) return value;
  let copy: Record<string, unknown> | undefined;
  for (const key of Object.keys(value)) {
    const field = value[key];
    if (wrongText(key, field)) {
      delete (copy ??= { ...value })[key];
      continue;
    }
    if (field === null || typeof field !== 'object') continue;
    const read = readableAnswer(field);
    if (read !== field) (copy ??= { ...value })[key] = read;
  }
  return (copy ?? value) as T;
}
