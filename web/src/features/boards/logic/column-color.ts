// Column colours: the picker works in rgba, the service stores "#rrggbb", or
// "#rrggbbaa" when the colour is see-through.

export type Rgba = { r: number; g: number; b: number; a: number };

export const defaultColumnColor = 'rgba(59, 130, 246, 1)';
const black: Rgba = { r: 0, g: 0, b: 0, a: 1 };

export const columnColorPresets = [
  '#ef4444', '#f97316', '#f59e0b', '#eab308', '#84cc16', '#22c55e', '#10b981', '#14b8a6',
  '#06b6d4', '#0ea5e9', '#3b82f6', '#6366f1', '#8b5cf6', '#a855f7', '#d946ef', '#ec4899',
  '#f87171', '#fb923c', '#fbbf24', '#facc15', '#a3e635', '#4ade80', '#34d399', '#2dd4bf',
  '#64748b', '#6b7280', '#71717a', '#737373', '#78716c', '#dc2626', '#ea580c', '#000000',
] as const;

const byte = (value: number) => Math.max(0, Math.min(255, Math.round(value))).toString(16).padStart(2, '0');

export function rgbaText({ r, g, b, a }: Rgba): string {
  return `rgba(${r}, ${g}, ${b}, ${a})`;
}

/** "rgba(r, g, b, a)" or "rgb(r, g, b)"; undefined when it is neither. */
export function parseRgba(text: string): Rgba | undefined {
  const match = /^rgba?\(\s*(\d{1,3})\s*,\s*(\d{1,3})\s*,\s*(\d{1,3})\s*(?:,\s*([\d.]+)\s*)?\)$/.exec(text.trim());
  if (!match) return undefined;
  const [r, g, b] = [match[1], match[2], match[3]].map(Number);
  const a = match[4] === undefined ? 1 : Number(match[4]);
  if ([r, g, b].some((channel) => channel > 255) || !(a >= 0 && a <= 1)) return undefined;
  return { r, g, b, a };
}

/** The stored form; the alpha byte is round(opacity × 255) and only present below 1. */
export function toStoredHex(color: Rgba): string {
  const hex = `#${byte(color.r)}${byte(color.g)}${byte(color.b)}`;
  return color.a < 1 ? `${hex}${byte(color.a * 255)}` : hex;
}

export function rgbaToStoredHex(text: string): string {
  return toStoredHex(parseRgba(text) ?? black);
}

/** A stored colour read back for the picker; anything unreadable is opaque black. */
export function storedHexToRgba(stored: string | null | undefined): Rgba {
  const match = /^#([0-9a-f]{6})([0-9a-f]{2})?$/i.exec(stored?.trim() ?? '');
  if (!match) return { ...black };
  const value = match[1];
  const channel = (index: number) => Number.parseInt(value.slice(index, index + 2), 16);
  return { r: channel(0), g: channel(2), b: channel(4), a: match[2] ? Number.parseInt(match[2], 16) / 255 : 1 };
}

/** A typed "#rrggbb" as a colour with the given opacity; undefined until it is complete. */
export function hexInputColor(text: string, opacity: number): Rgba | undefined {
  if (!/^#[0-9a-f]{6}$/i.test(text)) return undefined;
  return { ...storedHexToRgba(text), a: opacity };
}

/** What the "Hex" box keeps of a typed text: "#" and up to six hex digits. */
export function hexInputText(typed: string): string {
  const digits = typed.replace(/^#/, '').replace(/[^0-9a-f]/gi, '').slice(0, 6);
  return `#${digits}`;
}
