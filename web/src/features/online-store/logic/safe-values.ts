// What the previews take from the owner's and the back office's values: a
// colour only as hex or the palettes' oklch form (it goes into a style), an
// image only from an http(s) address.

const hexColour = /^#(?:[0-9a-f]{3,4}|[0-9a-f]{6}|[0-9a-f]{8})$/i;
const oklchColour = /^oklch\(\s*\d*\.?\d+%?\s+\d*\.?\d+\s+\d*\.?\d+\s*(?:\/\s*\d*\.?\d+%?\s*)?\)$/i;

export function safeColour(value: unknown, fallback: string): string {
  if (typeof value !== 'string') return fallback;
  const text = value.trim();
  return hexColour.test(text) || oklchColour.test(text) ? text : fallback;
}

export function safeImage(value: unknown): string | null {
  if (typeof value !== 'string' || !value.trim()) return null;
  try {
    const url = new URL(value.trim());
    return url.protocol === 'https:' || url.protocol === 'http:' ? url.toString() : null;
  } catch {
    return null;
  }
}
