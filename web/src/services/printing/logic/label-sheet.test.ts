// @vitest-environment jsdom
import { barcodeSvgMarkup } from './barcode-svg';
import {
  codeCount,
  copiesOf,
  customCodeSize,
  drawingParams,
  labelDataOf,
  normalizedCount,
  printButtonText,
  sheetGrid,
  sheetOf,
  typedCopies,
  wholeCount,
} from './label-sheet';
import { buildSheetDocument } from './label-sheet-document';

describe('sheets and counts of the label dialog', () => {
  it('fits codes on a sheet', () => {
    const a4 = sheetGrid(sheetOf('a4', '', '').areaMm);
    expect(a4).toMatchObject({ columns: 4, rows: 13, total: 52 });
    expect(codeCount('optimized', '1', a4, '2')).toBe(104);
    expect(printButtonText('optimized', false, '1', 104)).toBe('Imprimir 104 códigos');
    // A 5 x 4 cm sheet leaves 30 x 20 mm: no column fits.
    const small = sheetOf('custom', '5', '4');
    expect(small.areaMm).toEqual([30, 20]);
    expect(sheetGrid(small.areaMm)).toEqual({ columns: 0, rows: 0, total: 0, cellMm: [0, 0] });
  });

  it('writes the typed sheet size as parsed numbers only', () => {
    expect(sheetOf('custom', '21', '29.7')).toMatchObject({ pageSize: 'size: 21cm 29.7cm;', windowPx: [794, 1123] });
    const hostile = sheetOf('custom', '21cm; } body { display: none', '29.7');
    expect(hostile.pageSize).toBe('size: 0cm 29.7cm;');
    expect(sheetGrid(hostile.areaMm).total).toBe(0);
  });

  it.each([
    ['0', '1'],
    ['', '1'],
    ['-3', '1'],
    ['2.5', '2.5'],
    ['7', '7'],
  ])('a count field typed %j holds %j', (typed, held) => expect(normalizedCount(typed)).toBe(held));

  it.each([
    ['', '', undefined],
    ['0', '0', undefined],
    ['-3', '-3', undefined],
    ['2', '2', 2],
    ['2.5', '2.5', 2],
    ['100', '100', 100],
    ['101', '100', 100],
    ['1e9', '100', 100],
  ])('label copies typed %j hold %j and print %j', (typed, held, copies) => {
    expect(typedCopies(typed)).toBe(held);
    expect(copiesOf(typedCopies(typed))).toBe(copies);
  });

  it('names the print by what it prints', () => {
    expect(wholeCount('2.5')).toBe(2);
    expect(printButtonText('thermal', false, '2.5', 0)).toBe('Imprimir 2.5 etiquetas');
    expect(printButtonText('thermal', false, '1', 0)).toBe('Imprimir 1 etiqueta');
    expect(printButtonText('thermal', false, '', 0)).toBe('Imprimir etiquetas');
    expect(printButtonText('manual', false, '1', 1)).toBe('Imprimir 1 código');
    expect(printButtonText('manual', true, '1', 1)).toBe('Imprimiendo...');
    expect(codeCount('manual', '3', sheetGrid([0, 0]), '1')).toBe(3);
  });

  it.each([
    ['4', '2', [4, 2]],
    ['20', '20', [20, 20]],
    ['0', '2', null],
    ['20.1', '2', null],
    ['', '2', null],
    ['4cm', '2', null],
  ])('a custom code of %s x %s cm is %j', (width, height, size) => expect(customCodeSize(width, height)).toEqual(size));

  it('prints only the label values it was given', () => {
    expect(labelDataOf({ code: '779', productName: '', price: 0, sku: '', unitType: 'kg' })).toEqual({
      productName: '779',
      barcode: '779',
      unitType: 'kg',
    });
    expect(labelDataOf({ code: '2001', productName: 'Queso', price: 3000, unitPrice: 1500, variant: '2kg' })).toEqual({
      productName: 'Queso',
      barcode: '2001',
      variant: '2kg',
      price: 3000,
      unitPrice: 1500,
    });
  });
});

describe('the printed sheet', () => {
  // jsdom has no canvas; JsBarcode only measures its text with one.
  beforeAll(() => {
    vi.spyOn(HTMLCanvasElement.prototype, 'getContext').mockReturnValue({
      font: '',
      measureText: (text: string) => ({ width: text.length * 7 }),
    } as unknown as CanvasRenderingContext2D);
  });
  afterAll(() => vi.restoreAllMocks());

  it('draws the code as text, never as markup', () => {
    const code = '<script>alert(1)</script>';
    const svg = barcodeSvgMarkup(code, drawingParams('manual', 'small'), 10, false);
    expect(svg).not.toBeNull();
    const grid = sheetGrid([0, 0]);
    const html = buildSheetDocument({
      mode: 'manual',
      codeSize: 'small',
      customCm: null,
      sheet: sheetOf('a4', '', ''),
      grid,
      count: 3,
      barcodeSvg: svg!,
    });
    const doc = new DOMParser().parseFromString(html, 'text/html');
    expect(doc.title).toBe('Imprimir Código de Barras');
    expect(doc.querySelectorAll('script')).toHaveLength(0);
    expect(doc.querySelectorAll('.barcode-container')).toHaveLength(3);
    expect(doc.querySelector('.barcode-container text')?.textContent).toBe(code);
  });

  it('lays out the optimized grid and stretches custom codes', () => {
    const sheet = sheetOf('a4', '', '');
    const optimized = buildSheetDocument({
      mode: 'optimized',
      codeSize: 'small',
      customCm: null,
      sheet,
      grid: sheetGrid(sheet.areaMm),
      count: 52,
      barcodeSvg: '<svg></svg>',
    });
    expect(optimized).toContain('grid-template-columns: repeat(4, 47.50mm)');
    expect(optimized).toContain('grid-auto-rows: 21.31mm');
    expect(optimized).toContain('size: A4; margin: 10mm;');

    const stretched = barcodeSvgMarkup('123', drawingParams('manual', 'custom'), 0, true)!;
    expect(stretched).toContain('preserveAspectRatio="none"');
    const custom = buildSheetDocument({
      mode: 'manual',
      codeSize: 'custom',
      customCm: [5.5, 2],
      sheet,
      grid: sheetGrid([0, 0]),
      count: 1,
      barcodeSvg: stretched,
    });
    expect(custom).toContain('width: 5.5cm; height: 2cm;');
  });

  it('draws nothing for a code CODE128 cannot carry', () => {
    expect(barcodeSvgMarkup('Ñandú', drawingParams('manual', 'small'), 10, false)).toBeNull();
  });
});
