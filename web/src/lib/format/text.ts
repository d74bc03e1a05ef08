// Small text shapes shared by the screens.

/** "herramientas" → "Herramientas"; the rest of the text is kept as typed. */
export function upperFirst(text: string | null | undefined): string {
  const value = text ?? '';
  return value.charAt(0).toLocaleUpperCase('es-AR') + value.slice(1);
}
