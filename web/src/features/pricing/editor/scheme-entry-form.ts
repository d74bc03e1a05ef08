// What the scheme dialogs accept: every field may stay empty (an empty
// percentage is 0), a typed percentage reads with "," or "." and lies in 0..100.

import { zodResolver } from '@hookform/resolvers/zod';
import { useForm } from 'react-hook-form';
import { z } from 'zod';
import { parsePercent, readPercent } from '@/lib/format/percent';
import type { EntryFields } from '@/domain/pricing/numbering';

export const percentRangeMessage = 'Ingrese un porcentaje entre 0 y 100';

export function isPercentText(text: string): boolean {
  if (text.trim() === '') return true;
  const value = readPercent(text);
  return value !== undefined && value >= 0 && value <= 100;
}

export const entrySchema = z.object({
  name: z.string(),
  percentage: z.string().refine(isPercentText, percentRangeMessage),
});

export type EntryValues = z.infer<typeof entrySchema>;

export const emptyEntry: EntryValues = { name: '', percentage: '' };

export function entryFieldsOf(values: EntryValues): EntryFields {
  return { name: values.name.trim(), percentage: parsePercent(values.percentage) };
}

/** The name and percentage of a dialog, checked on "Agregar". */
export function useEntryForm() {
  return useForm<EntryValues>({ resolver: zodResolver(entrySchema), defaultValues: emptyEntry });
}
