/** The back-office error code a caught error carries, if any. */
export function errorCodeOf(error: unknown): string | undefined {
  if (error && typeof error === 'object' && 'errorCode' in error) {
    const code = (error as { errorCode?: unknown }).errorCode;
    if (typeof code === 'string' && code !== '') return code;
  }
  return undefined;
}

/** The text of a caught value: an error's message, else the value as text. */
export function errorText(error: unknown): string {
  if (error instanceof Error) return error.message;
  if (typeof error === 'string') return error;
  try {
    return JSON.stringify(error) ?? String(error);
  } catch {
    return String(error);
  }
}
