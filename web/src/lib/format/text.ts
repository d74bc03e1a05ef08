// Small text shapes shared by the screens. Each takes any value: a record
// read from the back office may hold a number, null or an object where a
// text belongs, and a screen must show it as no text rather than throw.

/** A text as it is; anything else (a number, null, an object) is no text. */
export function textOf(value: unknown): string {
  return typeof value === 'string' ? value : '';
}

/** A record of texts (titles to descriptions) as it is, its entries that hold no text left out; anything but a record is none. */
export function textsRecord(value: unknown): Record<string, string> {
  if (typeof value !== 'object' || value === null || Array.isArray(value)) return {};
  return Object.fromEntries(Object.entries(value).filter((entry): entry is [string, string] => typeof entry[1] === 'string'));
}

/** The text, or "-" where there is none to show. */
export function shownText(value: unknown): string {
  const text = textOf(value).trim();
  return text === '' ? '-' : text;
}

/** "herramientas" → "Herramientas"; the rest of the text is kept as typed. */
export function upperFirst(value: unknown): string {
  const text = textOf(value);
  return text.charAt(0).toLocaleUpperCase('es-AR') + text.slice(1);
}

/** Case- and accent-blind "does `value` hold `typed`": a search box over names that may be missing. */
export function holdsText(value: unknown, typed: unknown): boolean {
  const fold = (text: string) => text.trim().toLocaleLowerCase('es-AR').normalize('NFD').replace(/\p{Diacritic}/gu, '');
  return fold(textOf(value)).includes(fold(textOf(typed)));
}

const outsideAscii = /[^\x00-\x7f]/;

/**
 * A text as a search box compares it: accents and case aside ("Lucía" → "lucia").
 * Most names are plain ASCII, for which the decomposition changes nothing, so
 * it is only made where a letter outside ASCII stands: a list of 50,000 clients
 * folds in a fraction of the time.
 */
export function foldedForSearch(text: string): string {
  return outsideAscii.test(text) ? text.normalize('NFD').replace(/[\u0300-\u036f]/g, '').toLowerCase() : text.toLowerCase();
}

/** "Ana Pérez" from a person's name and last name, each taken only when it is a text; "" when neither is. */
export function personName(person: { name?: unknown; lastName?: unknown } | null | undefined): string {
  return [textOf(person?.name).trim(), textOf(person?.lastName).trim()].filter(Boolean).join(' ');
}

/**
 * A sentence built from pieces without a doubled stop: a failure's text that
 * ends in "." set before ". Por favor…" reads "nuevamente. Por favor", not
 * "nuevamente.. Por favor". An ellipsis ("...") is left as it is.
 */
export function tidyPunctuation(text: string): string {
  return text.replace(/(?<!\.)([.!?…])\.(?!\.)/g, '$1');
}
