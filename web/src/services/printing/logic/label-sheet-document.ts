// The document the browser prints for the manual and optimized modes. The
// barcode markup is drawn by our own code; the only typed values that reach
// the document are the sizes, and those only as parsed numbers.
import type { CodeSize, Grid, LabelMode, Sheet } from './label-sheet';
import { CODE_SIZES } from './label-sheet';

export type SheetDocumentInput = {
  mode: Exclude<LabelMode, 'thermal'>;
  codeSize: CodeSize;
  /** Custom code width and height in cm, when the size is custom. */
  customCm: [number, number] | null;
  sheet: Sheet;
  grid: Grid;
  count: number;
  /** One barcode as SVG markup. */
  barcodeSvg: string;
};

const A4 = 'size: A4;';

function styleOf(input: SheetDocumentInput): string {
  if (input.mode === 'optimized') {
    const [cellW, cellH] = input.grid.cellMm.map((mm) => mm.toFixed(2));
    return `
      @page { ${input.sheet.pageSize} margin: 10mm; }
      * { margin: 0; padding: 0; box-sizing: border-box; }
      body { display: grid; grid-template-columns: repeat(${input.grid.columns}, ${cellW}mm); grid-auto-rows: ${cellH}mm; gap: 0; }
      .barcode-container { display: flex; align-items: center; justify-content: center; overflow: hidden; width: ${cellW}mm; height: ${cellH}mm; }
      .barcode-container svg { max-width: ${cellW}mm; max-height: ${cellH}mm; }`;
  }
  if (input.codeSize === 'custom') {
    const [width, height] = input.customCm ?? [4, 2];
    return `
      @page { ${A4} margin: 10mm; }
      html { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
      body { margin: 0; zoom: 1; display: flex; flex-wrap: wrap; gap: 5mm; align-content: flex-start; }
      .barcode-container { width: ${width}cm; height: ${height}cm; break-inside: avoid; page-break-inside: avoid; }
      .barcode-container svg { width: 100%; height: 100%; display: block; }`;
  }
  const column = CODE_SIZES[input.codeSize].minColumnPx ?? 200;
  return `
      @page { ${A4} margin: 10mm; }
      body { margin: 0; display: grid; grid-template-columns: repeat(auto-fill, minmax(${column}px, 1fr)); gap: 10px; }
      .barcode-container { display: flex; align-items: center; justify-content: center; }`;
}

export function buildSheetDocument(input: SheetDocumentInput): string {
  const cell = `<div class="barcode-container">${input.barcodeSvg}</div>`;
  return `<!DOCTYPE html>
<html lang="es">
<head>
  <meta charset="UTF-8">
  <title>Imprimir Código de Barras</title>
  <style>${styleOf(input)}
  </style>
</head>
<body>
${Array.from({ length: input.count }, () => cell).join('\n')}
</body>
</html>`;
}

/** The print window's size for a mode. */
export function printWindowSize(mode: LabelMode, sheet: Sheet): [number, number] {
  return mode === 'optimized' ? sheet.windowPx : [793, 1122];
}
