// Why a CSV download failed, told in the user's words. The native command's
// own texts are technical and partly English, so each kind of failure has its
// sentence here; an unknown failure adds nothing to the fixed one.

import { messageOf } from '@/lib/errors/error-text';

const reasons: readonly [RegExp, string][] = [
  [/No se seleccionó un directorio/, 'No se eligió dónde guardar el archivo.'],
  [/^invalid args/, 'Los datos de la selección no tienen la forma que el reporte espera.'],
  [/Store not found|Token not found/, 'La sesión no está disponible: volvé a iniciar sesión.'],
  [/^HTTP (\d{3})\b/, 'El servidor no pudo generar el reporte (HTTP $1).'],
  [/^HTTP request failed/, 'No se pudo conectar con el servidor.'],
  [/Error al (crear|escribir en) el archivo CSV/, 'No se pudo escribir el archivo en la carpeta elegida.'],
  [/Error al leer el stream de datos/, 'La descarga se cortó antes de terminar.'],
];

/** The sentence that says why, or '' when the failure is of no known kind. */
export function csvFailureReason(error: unknown): string {
  const text = messageOf(error);
  for (const [pattern, sentence] of reasons) {
    const found = text.match(pattern);
    if (found) return sentence.replace('$1', found[1] ?? '');
  }
  return '';
}
