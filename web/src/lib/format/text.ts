// Small text shapes shared by the screens.

/** "herramientas" → "Herramientas"; the rest of the text is kept as typed. */
export function upperFirst(text: string | null | undefined): string {
  const value = text ?? '';
  return value.charAt(0).toLocaleUpperCase('es-AR') + value.slice(1);
}

/**
 * A sentence built from pieces without a doubled stop: a failure's text that
 * ends in "." set before ". Por favor…" reads "nuevamente. Por favor", not
 * "nuevamente.. Por favor". An ellipsis ("...") is left as it is.
 */
export function tidyPunctuation(text: string): string {
  return text.replace(/(?<!\.)([.!?…])\.(?!\.)/g, '$1');
}
