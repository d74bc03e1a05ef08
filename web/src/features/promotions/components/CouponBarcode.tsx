// A coupon's code as a Code 128 barcode, without the text under the bars
// (the card shows the code beside it).

import { useEffect, useRef } from 'react';
import { drawBarcode } from '@/lib/barcode/draw-barcode';

export function CouponBarcode({ code }: { code: string }) {
  const svg = useRef<SVGSVGElement>(null);
  useEffect(() => {
    if (svg.current) drawBarcode(svg.current, code, { width: 2, height: 30, displayValue: false }, 4);
  }, [code]);
  return <svg ref={svg} role="img" aria-label={`Código de barras ${code}`} data-testid="coupon-barcode" className="max-w-full" />;
}
