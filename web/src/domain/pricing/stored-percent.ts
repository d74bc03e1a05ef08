// Percentages of stored records are numbers; a text one ("10.5" or "10,5")
// still reads as that percentage, never as 105.

export function storedPercent(value: unknown): number {
  if (typeof value === 'number') return Number.isFinite(value) ? value : 0;
  if (typeof value !== 'string') return 0;
  const text = value.trim();
  const normalised = text.includes(',') ? text.replace(/\./g, '').replace(',', '.') : text;
  const number = Number(normalised);
  return text !== '' && Number.isFinite(number) ? number : 0;
}
