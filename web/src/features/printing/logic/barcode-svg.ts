// Draws one CODE128 barcode as SVG. JsBarcode writes the text below the bars
// as a text node, so the markup we copy carries no typed markup.
import JsBarcode from 'jsbarcode';
import type { DrawingParams } from './label-sheet';

const SVG_NS = 'http://www.w3.org/2000/svg';

export function drawBarcode(target: SVGSVGElement, code: string, params: DrawingParams, margin = 10): boolean {
  try {
    JsBarcode(target, code, {
      format: 'CODE128',
      width: params.width,
      height: params.height,
      fontSize: params.fontSize,
      margin,
      font: 'monospace',
      textAlign: 'center',
      textPosition: 'bottom',
      lineColor: '#000000',
      background: '#ffffff',
      displayValue: true,
    });
    return true;
  } catch {
    // A code CODE128 cannot carry (characters outside ASCII) draws nothing.
    while (target.firstChild) target.removeChild(target.firstChild);
    return false;
  }
}

/** The barcode as SVG markup, or null when the code cannot be drawn. */
export function barcodeSvgMarkup(code: string, params: DrawingParams, margin: number, stretch: boolean): string | null {
  const svg = document.createElementNS(SVG_NS, 'svg') as SVGSVGElement;
  if (!drawBarcode(svg, code, params, margin)) return null;
  if (stretch) svg.setAttribute('preserveAspectRatio', 'none');
  return new XMLSerializer().serializeToString(svg);
}
