// One calendar day, typed as dd/mm/aaaa whatever the desktop's locale: the web
// view's own date control followed the machine's language (12/16/2026 on an
// English desktop) and read "20/12/2026" as a month first. The field hands its
// caller "YYYY-MM-DD", "" when empty, or the typed text itself while it is not
// a day, so a form can refuse it instead of storing another day.

import { useEffect, useState } from 'react';
import { dayFromParts, isDayText, readTypedDay, toLocalIsoString, typedDayText } from '@/lib/format/dates';
import { Input } from '../input';

/** "2025-03-05" → the local start or end of that day as the back office reads dates; null when unreadable. */
export function dayBoundary(day: string | null | undefined, edge: 'start' | 'end'): string | null {
  const match = /^(\d{4})-(\d{2})-(\d{2})$/.exec(day ?? '');
  const date = match ? dayFromParts(Number(match[1]), Number(match[2]), Number(match[3])) : null;
  if (!date) return null;
  if (edge === 'start') date.setHours(0, 0, 0, 0);
  else date.setHours(23, 59, 59, 999);
  return toLocalIsoString(date);
}

type DateFieldProps = {
  id?: string;
  label?: string;
  /** Names the field for assistive technology and as its tooltip. */
  placeholder: string;
  value: string;
  onChange: (day: string) => void;
  /** "YYYY-MM-DD" bounds: a day outside them is told, and still handed over for the caller's own rule. */
  min?: string;
  max?: string;
  /** The caller's own refusal, shown in place of the field's. */
  error?: string;
  required?: boolean;
  /** A line under the field. */
  hint?: string;
};

function boundError(day: string, min?: string, max?: string): string | null {
  if (min && isDayText(min) && day < min) return `La fecha no puede ser anterior al ${typedDayText(min)}`;
  if (max && isDayText(max) && day > max) return `La fecha no puede ser posterior al ${typedDayText(max)}`;
  return null;
}

export function DateField({ id, label, placeholder, value, onChange, min, max, error, required, hint }: DateFieldProps) {
  const [text, setText] = useState(() => typedDayText(value));
  const [left, setLeft] = useState(false);

  // A value set from outside (a preset, a reset) shows; the caller's echo of
  // what is being typed never overwrites the typing.
  useEffect(() => {
    const shown = readTypedDay(text);
    if (isDayText(value) && !('day' in shown && shown.day === value)) setText(typedDayText(value));
    else if (value === '' && 'day' in shown) setText('');
    // Only a new value from outside matters here, not each key.
  }, [value]);

  const read = readTypedDay(text);
  // A half-typed day is told only once the field is left; a whole one that does not exist, at once.
  const complete = text.trim().length >= 8;
  const own = 'error' in read ? (left || complete ? read.error : null) : 'day' in read ? boundError(read.day, min, max) : null;
  const shownError = error ?? own;

  const change = (next: string) => {
    setText(next);
    const outcome = readTypedDay(next);
    onChange('day' in outcome ? outcome.day : 'empty' in outcome ? '' : next.trim());
  };

  return (
    <Input
      id={id}
      squared
      label={label}
      required={required}
      aria-label={placeholder}
      title={placeholder}
      placeholder="dd/mm/aaaa"
      autoComplete="off"
      maxLength={10}
      value={text}
      onChange={(event) => change(event.target.value)}
      onFocus={() => setLeft(false)}
      onBlur={() => setLeft(true)}
      onClear={() => change('')}
      helperText={hint}
      errors={shownError ? [shownError] : []}
    />
  );
}
