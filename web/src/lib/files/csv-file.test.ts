import { isCsvFile } from './csv-file';

describe('isCsvFile', () => {
  it.each([
    ['precios.csv', 'text/csv', true],
    ['PRECIOS.CSV', 'application/vnd.ms-excel', true],
    ['precios.csv', '', true],
    ['export', 'text/csv', true],
    ['precios.txt', 'text/plain', false],
    ['precios.txt', '', false],
    ['precios.csv', 'text/plain', false],
    ['precios.xlsx', 'application/vnd.openxmlformats-officedocument.spreadsheetml.sheet', false],
    ['precios.xls', 'application/vnd.ms-excel', false],
  ])('%s typed "%s" is CSV: %s', (name, type, expected) => {
    expect(isCsvFile({ name, type })).toBe(expected);
  });
});
