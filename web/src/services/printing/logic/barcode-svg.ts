// A label's CODE128 barcode as SVG markup, drawn by the shared barcode drawer.
import { drawBarcode } from '@/lib/barcode/draw-barcode';
import type { DrawingParams } from './label-sheet';

const SVG_NS = 'http://www.w3.org/2000/svg';

/** The barcode as SVG markup, or null when the code cannot be drawn. */
export function barcodeSvgMarkup(code: string, params: DrawingParams, margin: number, stretch: boolean): string | null {
  const svg = document.createElementNS(SVG_NS, 'svg') as SVGSVGElement;
  if (!drawBarcode(svg, code, params, margin)) return null;
  if (stretch) svg.setAttribute('preserveAspectRatio', 'none');
  return new XMLSerializer().serializeToString(svg);
}
