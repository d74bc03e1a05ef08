import { commandPaletteEntries } from '../../destinations/command-palette-entries';
import { moveSelection, paletteOrder, searchPalette, searchWords } from './palette-search';

const titles = (text: string) =>
  searchPalette(commandPaletteEntries, text).map((group) => [group.title, group.entries.map((entry) => entry.title)]);

describe('the palette search', () => {
  it('holds 45 destinations in 14 groups', () => {
    expect(commandPaletteEntries).toHaveLength(14);
    expect(paletteOrder(commandPaletteEntries)).toHaveLength(45);
  });

  it.each([
    ['caja', [['Ventas', ['Ordenes de venta']], ['Tesorería', ['Caja', 'Cajas cerradas']]]],
    ['COMPRAS', [['Compras', ['Administrar compras', 'Vencimientos', 'Solicitud de compra', 'Pagos', 'Deuda inicial con proveedores']]]],
    ['deuda inicial', [['Clientes', ['Deuda inicial']], ['Compras', ['Deuda inicial con proveedores']]]],
    // Every word must occur, in any order, in the same text.
    ['inicial deuda', [['Clientes', ['Deuda inicial']], ['Compras', ['Deuda inicial con proveedores']]]],
    ['caja ventas', []],
    ['zzz', []],
  ])('"%s"', (text, expected) => {
    expect(titles(text)).toEqual(expected);
  });

  it('splits on anything but ASCII letters, digits and "_"', () => {
    expect(searchWords('¿Categorías, stock_min 2?')).toEqual(['categor', 'as', 'stock_min', '2']);
    expect(titles('categorías')).toEqual([['Inventario', ['Categorías']]]);
  });

  it('shows everything while the box is empty', () => {
    expect(searchPalette(commandPaletteEntries, '  ')).toEqual(commandPaletteEntries);
  });
});

describe('the arrow keys', () => {
  it('walk the entries across groups and stop at the ends', () => {
    const order = paletteOrder(searchPalette(commandPaletteEntries, 'caja')).map((entry) => entry.title);
    const walk = (keys: ('ArrowDown' | 'ArrowUp')[]) => {
      let selected = -1;
      return keys.map((key) => order[(selected = moveSelection(selected, order.length, key))]);
    };
    expect(walk(['ArrowDown', 'ArrowDown', 'ArrowDown', 'ArrowDown', 'ArrowUp', 'ArrowUp', 'ArrowUp'])).toEqual([
      'Ordenes de venta', 'Caja', 'Cajas cerradas', 'Cajas cerradas', 'Caja', 'Ordenes de venta', 'Ordenes de venta',
    ]);
    expect(walk(['ArrowUp'])).toEqual(['Cajas cerradas']);
    expect(moveSelection(-1, 0, 'ArrowDown')).toBe(-1);
  });
});
