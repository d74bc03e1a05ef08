import { useEffect, useRef } from 'react';
import { drawBarcode } from '@/lib/barcode/draw-barcode';
import type { DrawingParams } from '@/services/printing/logic/label-sheet';

export function BarcodePreview({ code, params }: { code: string; params: DrawingParams }) {
  const ref = useRef<SVGSVGElement>(null);
  useEffect(() => {
    if (ref.current) drawBarcode(ref.current, code, params);
  }, [code, params]);
  return (
    <div className="flex justify-center overflow-hidden rounded-md border border-slate-200 bg-white p-2">
      <svg ref={ref} role="img" aria-label={`Código de barras ${code}`} className="max-w-full" />
    </div>
  );
}
