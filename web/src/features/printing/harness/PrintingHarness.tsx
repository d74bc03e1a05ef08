// Mounts the printing pieces on their own, for the end-to-end tests of the
// real window until the screens that host them exist.
import { useState } from 'react';
import { PrinterSettings } from '../components/PrinterSettings';
import { useTicketPrinting } from '@/services/printing/hooks/use-ticket-printing';
import { ticketDateText } from '@/services/printing/logic/ticket-date';
import { buildTicketHtml } from '@/services/printing/logic/ticket-html';
import type { TicketData, TicketHtmlData } from '@/services/printing/types';

const SAMPLE_PRODUCT = '<img src=x onerror=alert(1)>';
// A cake whose name carries the inverted exclamation mark.
const SAMPLE_CAKE = 'Torta ¡Gracias Mamá!';

function sampleTicket(): { ticketData: TicketData; htmlContent: string } {
  const ticketData: TicketData = {
    businessName: 'Almacén Don Pepe',
    sellerName: 'Ana Pérez',
    products: [
      { name: SAMPLE_PRODUCT, quantity: 2, price: 3000 },
      { name: SAMPLE_CAKE, quantity: 1, price: 0 },
    ],
    looseProducts: [{ name: 'Queso', quantity: 0.5, unitType: 'kg', price: 2250 }],
    subtotal: 5250,
    total: 5250,
    paymentMethods: [{ name: 'Efectivo' }],
    date: ticketDateText(),
  };
  const html: TicketHtmlData = {
    businessName: ticketData.businessName,
    sellerName: ticketData.sellerName,
    productos: [
      { quantity: 2, product: { title: SAMPLE_PRODUCT }, finalPrice: 3000 },
      { quantity: 1, product: { title: SAMPLE_CAKE }, finalPrice: 0 },
    ],
    productosSueltos: [{ quantity: 0.5, unitType: 'kg', rel_product: { title: 'Queso' }, finalPrice: 2250 }],
    subtotal: 5250,
    total: 5250,
    paymentMethods: [{ checkoutFeeName: 'Efectivo' }],
  };
  return { ticketData, htmlContent: buildTicketHtml(html) };
}

function TicketPrintButton() {
  const { printTicket, isLoaded, hasThermalPrinter } = useTicketPrinting();
  const [printing, setPrinting] = useState(false);
  const onClick = async () => {
    setPrinting(true);
    await printTicket(sampleTicket());
    setPrinting(false);
  };
  return (
    <button
      type="button"
      data-testid="print-ticket"
      data-thermal={String(hasThermalPrinter)}
      disabled={!isLoaded || printing}
      onClick={() => void onClick()}
      className="rounded-md border px-3 py-1"
    >
      {printing ? 'Imprimiendo...' : 'Imprimir ticket'}
    </button>
  );
}

export function PrintingHarness() {
  const [mounted, setMounted] = useState(0);
  return (
    <main className="mx-auto flex max-w-xl flex-col gap-6 p-6">
      <h1 className="text-xl font-semibold">Impresora</h1>
      <PrinterSettings key={`settings-${mounted}`} />
      <div className="flex gap-2">
        <TicketPrintButton key={`ticket-${mounted}`} />
        {/* Screens read the printer when they mount: this stands for opening one again. */}
        <button type="button" data-testid="remount" onClick={() => setMounted((n) => n + 1)} className="rounded-md border px-3 py-1">
          Volver a abrir
        </button>
      </div>
    </main>
  );
}
