// The quick-sale preview step: the receipt as it will print, and its actions.
import { useState } from 'react';
import { formatMoney, parseMoney } from '@/lib/format/money';
import { Button } from '@/ui/button';
import { ticketDateText } from '@/services/printing/logic/ticket-date';
import { previewProductRows, previewTotalRows, type PreviewRow } from '@/services/printing/logic/ticket-preview';
import type { TicketHtmlData } from '@/services/printing/types';
import { Notice } from './controls/Fields';

const RULE = '='.repeat(32);

function Row({ row, className = '' }: { row: PreviewRow; className?: string }) {
  return (
    <div className={`flex justify-between gap-2 ${className}`}>
      <span>{row.left}</span>
      <span className="whitespace-nowrap">{row.right}</span>
    </div>
  );
}

type QuickSaleTicketPreviewProps = {
  data: TicketHtmlData;
  onBack(): void;
  /** Prints the receipt; the button stays busy until it settles. */
  onPrint(): Promise<void>;
  onFinish(): void;
  finishing?: boolean;
};

export function QuickSaleTicketPreview({ data, onBack, onPrint, onFinish, finishing = false }: QuickSaleTicketPreviewProps) {
  const [printing, setPrinting] = useState(false);
  const address = data.localAddress ?? '';
  const payments = (data.paymentMethods ?? []).map((method) => method.checkoutFeeName ?? '').join(', ');
  const lineCount = (data.productos ?? []).length + (data.productosSueltos ?? []).length;

  const print = async () => {
    setPrinting(true);
    try {
      await onPrint();
    } finally {
      setPrinting(false);
    }
  };

  return (
    <div className="flex flex-col gap-4 md:flex-row">
      <section className="flex flex-1 flex-col gap-2">
        <h2 className="text-lg font-semibold">Vista previa del ticket</h2>
        <p className="text-sm text-slate-500">Tamaño: 80mm (estándar para impresoras térmicas)</p>
        <Notice>
          Esta es una vista previa del ticket que se imprimirá. El formato final puede variar ligeramente según tu
          impresora.
        </Notice>
        <div
          data-testid="ticket-preview"
          className="w-full max-w-[300px] bg-white p-3 text-xs text-black shadow"
          style={{ fontFamily: "'Courier New', Courier, monospace" }}
        >
          <div className="text-center">
            <div className="font-bold">{RULE}</div>
            <div className="font-bold">{String(data.businessName ?? '').toUpperCase()}</div>
            <div className="font-bold">{RULE}</div>
            {address && <div>Dir: {address}</div>}
          </div>
          <div className="mt-2">Fecha: {ticketDateText()}</div>
          <div>Vendedor: {data.sellerName}</div>
          <div className="mt-2 font-bold">PRODUCTOS:</div>
          {previewProductRows(data).map((row, index) => (
            <Row key={index} row={row} />
          ))}
          <div className="mt-2">
            {previewTotalRows(data).map((row) => (
              <Row key={row.left} row={row} />
            ))}
            <Row row={{ left: 'TOTAL:', right: formatMoney(parseMoney(data.total)) }} className="text-sm font-bold" />
          </div>
          <div className="mt-2 text-center">
            <div>Método: {payments}</div>
            <div>{RULE}</div>
            <div className="font-bold">¡Gracias por su compra!</div>
            <div className="text-[10px]">* Comprobante sin validez fiscal</div>
            <div>{RULE}</div>
          </div>
        </div>
      </section>
      <aside className="flex w-full max-w-xs flex-col gap-3">
        <h3 className="font-semibold">Resumen:</h3>
        <div className="flex justify-between text-sm">
          <span>Productos:</span>
          <span>{lineCount}</span>
        </div>
        <div className="flex justify-between text-sm">
          <span>Total:</span>
          <span>{formatMoney(parseMoney(data.total))}</span>
        </div>
        <Button variant="outline" onClick={onBack}>
          Volver
        </Button>
        <Button variant="outline" onClick={() => void print()} disabled={printing}>
          {printing ? 'Imprimiendo...' : 'Imprimir ticket'}
        </Button>
        <Button onClick={onFinish} disabled={finishing}>
          Finalizar orden
        </Button>
      </aside>
    </div>
  );
}
