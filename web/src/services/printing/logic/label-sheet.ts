// Sizes, grids and counts of the barcode label dialog.
import type { LabelData } from '../types';
import { MAX_LABEL_COPIES } from './label-limits';

export type SheetFormat = 'a4' | 'a3' | 'a3maxi' | 'custom';
export type CodeSize = 'small' | 'medium' | 'large' | 'custom';
export type LabelMode = 'manual' | 'optimized' | 'thermal';

type SheetSpec = { label: string; areaMm: [number, number]; windowPx: [number, number]; pageSize: string };

export const SHEET_FORMATS: Record<Exclude<SheetFormat, 'custom'>, SheetSpec> = {
  a4: { label: 'A4 (210 x 297 mm)', areaMm: [190, 277], windowPx: [793, 1122], pageSize: 'size: A4;' },
  a3: { label: 'A3 (297 x 420 mm)', areaMm: [277, 400], windowPx: [1122, 1587], pageSize: 'size: A3;' },
  a3maxi: { label: 'A3 Maxi (329 x 483 mm)', areaMm: [309, 463], windowPx: [1243, 1825], pageSize: 'size: 329mm 483mm;' },
};
export const SHEET_CHOICES: Array<{ value: SheetFormat; label: string }> = [
  ...(Object.keys(SHEET_FORMATS) as Array<Exclude<SheetFormat, 'custom'>>).map((value) => ({
    value,
    label: SHEET_FORMATS[value].label,
  })),
  { value: 'custom', label: 'Personalizado' },
];

export type DrawingParams = { width: number; height: number; fontSize: number; minColumnPx: number | null };

export const CODE_SIZES: Record<CodeSize, DrawingParams & { label: string }> = {
  small: { label: 'Pequeño', width: 1.5, height: 40, fontSize: 12, minColumnPx: 150 },
  medium: { label: 'Mediano', width: 2, height: 60, fontSize: 14, minColumnPx: 200 },
  large: { label: 'Grande', width: 2.5, height: 80, fontSize: 16, minColumnPx: 250 },
  custom: { label: 'Personalizado', width: 2, height: 60, fontSize: 14, minColumnPx: null },
};
const OPTIMIZED_DRAWING: DrawingParams = { width: 1.8, height: 50, fontSize: 13, minColumnPx: null };

const MIN_CELL_MM: [number, number] = [45, 20];
const PX_PER_CM = 37.8;
const MAX_CODE_CM = 20;

/** A typed decimal number, or null. Only plain numbers: they go into CSS. */
export function typedNumber(text: string): number | null {
  if (text.trim() === '') return null;
  const value = Number(text);
  return Number.isFinite(value) ? value : null;
}

/** The leading whole number of a typed count, at least 1. */
export function wholeCount(text: string): number {
  const value = Number.parseInt(text, 10);
  return Number.isFinite(value) && value >= 1 ? value : 1;
}

/** What a count field of the sheets holds after a change: "1" for anything below one (or empty). */
export function normalizedCount(text: string): string {
  const value = Number(text);
  if (text.trim() === '' || !Number.isFinite(value) || value < 1) return '1';
  return text;
}
/**
 * The label copies as typed: the field may be empty while the user types
 * (a "1" put back would turn a typed 2 into 12); only more than one print
 * may ask for is cut down. The print checks it with `copiesOf`.
 */
export function typedCopies(text: string): string {
  const value = Number(text);
  return Number.isFinite(value) && value > MAX_LABEL_COPIES ? String(MAX_LABEL_COPIES) : text;
}

export const copiesRefusal = 'Ingresá una cantidad de etiquetas de al menos 1.';

/** The copies a print sends (the leading whole number of the text), or undefined when there is none of at least 1. */
export function copiesOf(text: string): number | undefined {
  const value = Number.parseInt(text, 10);
  return Number.isFinite(value) && value >= 1 ? value : undefined;
}

export type Sheet = { areaMm: [number, number]; windowPx: [number, number]; pageSize: string };

export function sheetOf(format: SheetFormat, widthCm: string, heightCm: string): Sheet {
  if (format !== 'custom') return SHEET_FORMATS[format];
  const width = typedNumber(widthCm) ?? 0;
  const height = typedNumber(heightCm) ?? 0;
  return {
    areaMm: [Math.max(0, width * 10 - 20), Math.max(0, height * 10 - 20)],
    windowPx: [Math.max(1, Math.round(width * PX_PER_CM)), Math.max(1, Math.round(height * PX_PER_CM))],
    pageSize: `size: ${width}cm ${height}cm;`,
  };
}

export type Grid = { columns: number; rows: number; total: number; cellMm: [number, number] };

export function sheetGrid([width, height]: [number, number]): Grid {
  const columns = Math.floor(width / MIN_CELL_MM[0]);
  const rows = Math.floor(height / MIN_CELL_MM[1]);
  if (columns <= 0 || rows <= 0) return { columns: 0, rows: 0, total: 0, cellMm: [0, 0] };
  return { columns, rows, total: columns * rows, cellMm: [width / columns, height / rows] };
}

export function codeCount(mode: LabelMode, codeCountText: string, grid: Grid, sheetCountText: string): number {
  return mode === 'manual' ? wholeCount(codeCountText) : grid.total * wholeCount(sheetCountText);
}

export function drawingParams(mode: LabelMode, size: CodeSize): DrawingParams {
  return mode === 'optimized' ? OPTIMIZED_DRAWING : CODE_SIZES[size];
}

export function customCodeSize(widthCm: string, heightCm: string): [number, number] | null {
  const width = typedNumber(widthCm);
  const height = typedNumber(heightCm);
  const fits = (value: number | null) => value !== null && value > 0 && value <= MAX_CODE_CM;
  return fits(width) && fits(height) ? [width as number, height as number] : null;
}

export type LabelProps = {
  code: string;
  productName?: string;
  variant?: string;
  sku?: string;
  price?: number | null;
  unitPrice?: number | null;
  unitType?: string;
};

const given = (value: unknown) => value !== undefined && value !== null && value !== '' && value !== 0;

/** The one label the dialog prints: only the values it was given. */
export function labelDataOf(props: LabelProps): LabelData {
  const label: LabelData = { productName: props.productName || props.code, barcode: props.code };
  if (given(props.variant)) label.variant = props.variant;
  if (given(props.sku)) label.sku = props.sku;
  if (given(props.price)) label.price = props.price as number;
  if (given(props.unitPrice)) label.unitPrice = props.unitPrice as number;
  if (given(props.unitType)) label.unitType = props.unitType;
  return label;
}

export function printButtonText(mode: LabelMode, printing: boolean, copiesText: string, codes: number): string {
  if (printing) return 'Imprimiendo...';
  if (mode === 'thermal') {
    const one = /^\s*1\s*$/.test(copiesText) || Number(copiesText) === 1;
    return copiesText.trim() ? `Imprimir ${copiesText} etiqueta${one ? '' : 's'}` : 'Imprimir etiquetas';
  }
  return codes === 1 ? 'Imprimir 1 código' : `Imprimir ${codes} códigos`;
}
