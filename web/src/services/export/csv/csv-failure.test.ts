import { describe, expect, it } from 'vitest';
import { csvFailureReason } from './csv-failure';

describe('why a CSV download failed', () => {
  it.each([
    ['the save dialog cancelled', new Error('No se seleccionó un directorio'), 'No se eligió dónde guardar el archivo.'],
    ['a record the command refuses', 'invalid args `params` for command `gen_inventory_csv`: invalid type: null, expected a string', 'Los datos de la selección no tienen la forma que el reporte espera.'],
    ['no stored token', new Error('Token not found: Token not found'), 'La sesión no está disponible: volvé a iniciar sesión.'],
    ['an error status', new Error('HTTP 500 — internal'), 'El servidor no pudo generar el reporte (HTTP 500).'],
    ['no connection', new Error('HTTP request failed: Couldn\'t connect to server'), 'No se pudo conectar con el servidor.'],
    ['a file that cannot be written', new Error('Error al escribir en el archivo CSV: No space left on device'), 'No se pudo escribir el archivo en la carpeta elegida.'],
    ['a body cut short', new Error('Error al leer el stream de datos: Transferred a partial file'), 'La descarga se cortó antes de terminar.'],
    ['anything else', new Error('gen_price_csv answered no path'), ''],
  ])('%s', (_name, error, reason) => {
    expect(csvFailureReason(error)).toBe(reason);
  });
});
