// One calendar day typed or picked with the web view's own date control; the
// filters turn it into the page's local timestamps for the day's first and
// last moment.

import { toLocalIsoString } from '@/lib/format/dates';
import { Input } from '../input';

/** "2025-03-05" → the local start or end of that day as the back office reads dates; null when unreadable. */
export function dayBoundary(day: string | null | undefined, edge: 'start' | 'end'): string | null {
  const match = /^(\d{4})-(\d{2})-(\d{2})$/.exec(day ?? '');
  if (!match) return null;
  const [year, month, date] = [Number(match[1]), Number(match[2]) - 1, Number(match[3])];
  const moment = edge === 'start' ? new Date(year, month, date, 0, 0, 0, 0) : new Date(year, month, date, 23, 59, 59, 999);
  return moment.getDate() === date ? toLocalIsoString(moment) : null;
}

export function DateField({ label, placeholder, value, onChange, min, max }: { label?: string; placeholder: string; value: string; onChange: (day: string) => void; min?: string; max?: string }) {
  return <Input type="date" squared label={label} aria-label={placeholder} title={placeholder} value={value} min={min} max={max} onChange={(event) => onChange(event.target.value)} />;
}
