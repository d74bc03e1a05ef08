import { describe, expect, it } from 'vitest';
import { CallFailure, type FailureKind } from '@/lib/errors/failure';
import { csvFailureReason } from './csv-failure';

const failure = (message: string, kind: FailureKind, status?: number) => new CallFailure(message, kind, status);

describe('why a CSV download failed', () => {
  it.each([
    ['the save dialog cancelled', new Error('No se seleccionó un directorio'), 'No se eligió dónde guardar el archivo.'],
    ['a record the command refuses', failure('invalid args `params` for command `gen_inventory_csv`', 'invalid_args'), 'Los datos de la selección no tienen la forma que el reporte espera.'],
    ['an error status', failure('HTTP API error: HTTP 500 — internal', 'http_status', 500), 'El servidor no pudo generar el reporte (HTTP 500).'],
    ['no connection', failure("HTTP request failed: Couldn't connect to server", 'unreached'), 'No se pudo conectar con el servidor y no se envió nada. Revisá tu conexión e intentá de nuevo.'],
    ['a stalled report', failure('HTTP request failed: Operation too slow', 'stalled'), 'La operación demoró demasiado tiempo.'],
    ['a file that cannot be written', new Error('Error al escribir en el archivo CSV: No space left on device'), 'No se pudo escribir el archivo en la carpeta elegida.'],
    ['a body cut short', new Error('Error al leer el stream de datos: Transferred a partial file'), 'La descarga se cortó antes de terminar.'],
    ['anything else', new Error('gen_price_csv answered no path'), ''],
  ])('%s', (_name, error, reason) => {
    expect(csvFailureReason(error)).toBe(reason);
  });
});
