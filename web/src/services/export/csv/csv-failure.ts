// Why a CSV download failed, told in the user's words. The request's failures
// are read by their kind (lib/errors/failure.ts); the command's own Spanish
// texts of its save and write steps name their step; an unknown failure adds
// nothing to the fixed sentence.

import { messageOf } from '@/lib/errors/error-text';
import { kindText, readFailure } from '@/lib/errors/failure';

// The export command's own Spanish texts, one per step of saving the file.
const steps: readonly [RegExp, string][] = [
  [/No se seleccionó un directorio/, 'No se eligió dónde guardar el archivo.'],
  [/Error al (crear|escribir en) el archivo CSV/, 'No se pudo escribir el archivo en la carpeta elegida.'],
  [/Error al leer el stream de datos/, 'La descarga se cortó antes de terminar.'],
];

/** The sentence that says why, or '' when the failure is of no known kind. */
export function csvFailureReason(error: unknown): string {
  const { kind, status } = readFailure(error);
  if (kind === 'http_status' && status !== undefined) return `El servidor no pudo generar el reporte (HTTP ${status}).`;
  if (kind === 'invalid_args') return 'Los datos de la selección no tienen la forma que el reporte espera.';
  const transport = kindText(error);
  if (transport) return transport;
  const text = messageOf(error);
  return steps.find(([pattern]) => pattern.test(text))?.[1] ?? '';
}
