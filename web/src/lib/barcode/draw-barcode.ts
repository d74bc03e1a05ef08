// Draws one CODE128 barcode as SVG (labels, coupons). JsBarcode writes the
// text below the bars as a text node, so the markup carries no typed markup.
import JsBarcode from 'jsbarcode';

/** Bar width and height in px; the text under the bars is shown unless `displayValue` is false. */
export type BarcodeDrawing = { width: number; height: number; fontSize?: number; displayValue?: boolean };

export function drawBarcode(target: SVGSVGElement, code: string, params: BarcodeDrawing, margin = 10): boolean {
  try {
    JsBarcode(target, code, {
      format: 'CODE128',
      width: params.width,
      height: params.height,
      fontSize: params.fontSize ?? 14,
      margin,
      font: 'monospace',
      textAlign: 'center',
      textPosition: 'bottom',
      lineColor: '#000000',
      background: '#ffffff',
      displayValue: params.displayValue ?? true,
    });
    return true;
  } catch {
    // A code CODE128 cannot carry (characters outside ASCII) draws nothing.
    while (target.firstChild) target.removeChild(target.firstChild);
    return false;
  }
}

