// The board form's limits, checked in this order.

import { z } from 'zod';

export const boardTitleMax = 100;
export const boardDescriptionMax = 500;

export const boardFormSchema = z.object({
  title: z
    .string()
    .trim()
    .min(1, 'El título del tablero es requerido')
    .max(boardTitleMax, 'El título no puede tener más de 100 caracteres'),
  description: z.string().trim().max(boardDescriptionMax, 'La descripción no puede tener más de 500 caracteres'),
});

export type BoardFormValues = z.infer<typeof boardFormSchema>;

/** The first problem of the form, or null when it may be sent. */
export function boardFormProblem(values: { title: string; description: string }): string | null {
  const result = boardFormSchema.safeParse(values);
  return result.success ? null : (result.error.issues[0]?.message ?? null);
}

/** The body of a board write: the description only when there is one. */
export function boardBody(values: { title: string; description: string }): { title: string; description?: string } {
  const title = values.title.trim();
  const description = values.description.trim();
  return description ? { title, description } : { title };
}
