import type { z } from 'zod';

/** Zod's issues by field ("title", "dimension.width"), the first message of each. */
export function issuesByField(error: z.ZodError | undefined): Record<string, string> {
  const errors: Record<string, string> = {};
  for (const issue of error?.issues ?? []) {
    const key = issue.path.join('.');
    errors[key] ??= issue.message;
  }
  return errors;
}
