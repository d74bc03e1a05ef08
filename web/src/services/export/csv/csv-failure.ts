// Why a CSV download failed, told in the user's words, from the failure's kind
// and status alone (lib/errors/failure.ts): the command names its own steps by
// kind as well (a cancelled save dialog, a file it could not write), so no
// text of it is read; a failure of no known kind adds nothing to the fixed sentence.

import { kindText, readFailure } from '@/lib/errors/failure';

const isSuccess = (status: number) => status >= 200 && status <= 299;

/** The sentence that says why, or '' when the failure is of no known kind. */
export function csvFailureReason(error: unknown): string {
  const { kind, status } = readFailure(error);
  if (kind === 'http_status' && status !== undefined) return `El servidor no pudo generar el reporte (HTTP ${status}).`;
  // The report began to arrive (its 2xx status came) and broke off, cut or silent.
  if (status !== undefined && isSuccess(status)) return 'La descarga se cortó antes de terminar.';
  return kindText(error) ?? '';
}
