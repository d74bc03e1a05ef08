// Amounts as the page sends them: Argentine texts ("1.234,50").

/** "1.234,50" → "1234.50"; undefined when the text is not such an amount. */
export function readAmountText(text) {
  if (typeof text !== 'string' || !/^\d{1,3}(\.\d{3})*(,\d{1,2})?$|^\d+(,\d{1,2})?$/.test(text.trim())) return undefined;
  return Number(text.trim().replaceAll('.', '').replace(',', '.')).toFixed(2);
}
