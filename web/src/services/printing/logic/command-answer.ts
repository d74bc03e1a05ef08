// Reading what a native command answered.
import type { CommandEnvelope } from '../types';

/** A printer listing: its "result" "data", else its "data", else nothing. */
export function listingEntries<T>(answer: unknown): T[] {
  let value = answer;
  if (typeof value === 'string') {
    try {
      value = JSON.parse(value);
    } catch {
      return [];
    }
  }
  if (!value || typeof value !== 'object') return [];
  const envelope = value as { result?: { data?: unknown } | null; data?: unknown };
  const data = envelope.result?.data ?? envelope.data;
  return Array.isArray(data) ? (data as T[]) : [];
}

/** The failure text of a print command's answer, or null when it printed. */
export function printFailure(answer: unknown): string | null {
  const envelope = answer as CommandEnvelope | null | undefined;
  if (!envelope || typeof envelope !== 'object') return 'Respuesta inválida del programa';
  if (envelope.error !== null && envelope.error !== undefined) {
    return envelope.error.message || 'Error de impresora';
  }
  return envelope.result ? null : 'Respuesta inválida del programa';
}

/** A rejected bridge call carries its text; anything else its message. */
export function rejectionText(reason: unknown): string {
  if (typeof reason === 'string') return reason;
  if (reason instanceof Error) return reason.message;
  return String(reason);
}
