import { amountChips, dayChips } from './chip-texts';

describe('chips of the drawer bounds', () => {
  it.each([
    ['amounts that count, in the order given', amountChips([['totalTo', 'Monto menor a', '1.500,5'], ['totalFrom', 'Monto mayor a', '20']]), [['totalTo', 'Monto menor a $ 1.500,50'], ['totalFrom', 'Monto mayor a $ 20,00']]],
    ['an amount of zero counts', amountChips([['a', 'Menor a', '0,00']]), [['a', 'Menor a $ 0,00']]],
    ['amounts blank or not a number', amountChips([['b', 'Menor a', ''], ['c', 'Menor a', 'abc']]), []],
    ['real days, written day first', dayChips([['dateFrom', 'Fecha desde', '2026-12-01'], ['dateTo', 'Fecha hasta', '2026-12-31']]), [['dateFrom', 'Fecha desde 01/12/2026'], ['dateTo', 'Fecha hasta 31/12/2026']]],
    ['a day that does not exist, or none', dayChips([['dateFrom', 'Desde', '2026-02-30'], ['dateTo', 'Hasta', '']]), []],
  ])('%s', (_name, chips, expected) => {
    expect(chips.map((chip) => [chip.key, chip.label])).toEqual(expected);
  });
});
