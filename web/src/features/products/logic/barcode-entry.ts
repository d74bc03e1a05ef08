// The barcode drawer's list of new codes: typed or scanned ones (a scanner
// ends with Enter), and the fixed generated code.

export const generatedCode = '123456789012';

export const barcodeTexts = {
  exists: 'El código de barras ya existe',
  empty: 'El código de barras no puede estar vacío',
};

/** The list with the code added, or the reason it is refused. */
export function addCode(code: string, added: readonly string[], existing: readonly string[]): { codes: string[] } | { error: string } {
  const text = code.trim();
  if (!text) return { error: barcodeTexts.empty };
  if (added.includes(text) || existing.includes(text)) return { error: barcodeTexts.exists };
  return { codes: [...added, text] };
}
