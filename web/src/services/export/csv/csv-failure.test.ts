import { describe, expect, it } from 'vitest';
import { commandFailure } from '@/platform/command-failure';
import { csvFailureReason } from './csv-failure';

// Each envelope as the CSV commands answer it; the message is any wording at
// all, since only the kind and status decide.
const failure = (kind: string, status?: number) => commandFailure({ message: 'lo que diga el programa', kind, status });

describe('why a CSV download failed', () => {
  it.each<[string, unknown, string]>([
    ['the save dialog cancelled', failure('cancelled'), 'No se eligió dónde guardar el archivo.'],
    ['an error status', failure('http_status', 500), 'El servidor no pudo generar el reporte (HTTP 500).'],
    ['no connection', failure('unreached'), 'No se pudo conectar con el servidor y no se envió nada. Revisá tu conexión e intentá de nuevo.'],
    ['a report that never began to arrive', failure('stalled'), 'La operación demoró demasiado tiempo.'],
    ['the request went out and nothing came back', failure('unanswered_write'), 'Se cortó la conexión antes de la respuesta. Revisá si la operación se registró antes de intentar de nuevo.'],
    ['no login stored, or a header the program refuses', failure('refused_by_program'), 'El programa no envió la operación porque no era segura o no era válida.'],
    ['a report address that is not http(s)', failure('invalid_args'), 'El programa no pudo armar la operación con estos datos.'],
    ['a file that cannot be written', failure('file_not_written'), 'No se pudo escribir el archivo en la carpeta elegida.'],
    ['a body cut short after its 200', failure('other', 200), 'La descarga se cortó antes de terminar.'],
    ['a body gone silent after its 200', failure('stalled', 200), 'La descarga se cortó antes de terminar.'],
    ['anything else', failure('other'), ''],
    ['a kind this page does not know', failure('renamed_kind'), ''],
    ['the bridge refusing the record', 'invalid args `params` for command `gen_price_csv`: missing field `id`', ''],
    ['no path in the answer', new Error('gen_price_csv answered no path'), ''],
  ])('%s', (_name, error, reason) => {
    expect(csvFailureReason(error)).toBe(reason);
  });
});
