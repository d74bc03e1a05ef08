// @vitest-environment jsdom
import type { LabelData, TicketData } from '../../types';
import { EPOS_NAMESPACE } from './epos-document';
import { buildEposLabel } from './epos-label';
import { buildEposTestPage } from './epos-test-page';
import { buildEposTicket } from './epos-ticket';

/** The body elements of a document, one per line, without their indentation. */
function bodyOf(document: string): string[] {
  const lines = document.split('\n');
  const start = lines.findIndex((line) => line.includes('<epos-print'));
  const end = lines.findIndex((line) => line.includes('</epos-print>'));
  return lines.slice(start + 1, end).map((line) => line.replace(/^ {6}/, ''));
}

const line = (text: string) => `<text>${text}&#10;</text>`;
const equals = '='.repeat(48);
const dashes = '-'.repeat(48);

const ticket: TicketData = {
  businessName: 'Kiosco "Lo de Tito" & Cía',
  localAddress: 'San Martín 100',
  sellerName: 'Ana',
  products: [{ name: 'Coca Cola 2.25L', quantity: 2, price: 1500 }],
  looseProducts: [{ name: 'Queso <Tybo>', quantity: 0.25, unitType: 'kg', price: 2250.5 }],
  subtotal: 5250.5,
  discounts: 250,
  appliedCouponsAmount: 0,
  total: 5000.5,
  paymentMethods: [{ name: 'Efectivo' }, { name: 'QR' }],
  date: '05/03/2026 09:07',
};

describe('ePOS-Print documents', () => {
  it('wraps the body in the SOAP envelope the printer takes', () => {
    const document = buildEposTestPage();
    expect(document.split('\n').slice(0, 4)).toEqual([
      '<?xml version="1.0" encoding="utf-8"?>',
      '<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/">',
      '  <s:Body>',
      `    <epos-print xmlns="${EPOS_NAMESPACE}">`,
    ]);
    expect(document.endsWith('    </epos-print>\n  </s:Body>\n</s:Envelope>')).toBe(true);
    expect(bodyOf(document)).toEqual([
      '<text align="center"/>',
      '<text dw="true" dh="true" em="true"/>',
      line('QUOR'),
      '<text dw="false" dh="false" em="false"/>',
      line(equals),
      line('Printer test OK'),
      line(equals),
      '<feed line="3"/>',
      '<cut type="feed"/>',
    ]);
    // Well-formed XML: the printer's parser would refuse anything else.
    const parsed = new DOMParser().parseFromString(document, 'application/xml');
    expect(parsed.getElementsByTagName('parsererror')).toHaveLength(0);
  });

  it('writes the receipt of a sale', () => {
    const document = buildEposTicket(ticket);
    expect(new DOMParser().parseFromString(document, 'application/xml').getElementsByTagName('parsererror')).toHaveLength(0);
    expect(bodyOf(document)).toEqual([
      '<text lang="en"/>',
      '<text align="center"/>',
      line(equals),
      '<text dw="true" dh="true" em="true"/>',
      line('KIOSCO &quot;LO DE TITO&quot; &amp; CÍA'),
      '<text dw="false" dh="false" em="false"/>',
      line(equals),
      line('Dir: San Martín 100'),
      '<text align="left"/>',
      line(dashes),
      line('Fecha: 05/03/2026 09:07'),
      line('Vendedor: Ana'),
      line(dashes),
      '<text em="true"/>',
      line('PRODUCTOS:'),
      '<text em="false"/>',
      line(`2x Coca Cola 2.25L${' '.repeat(21)}$ 1500,00`),
      line(`0.25kg Queso &lt;Tybo&gt;${' '.repeat(20)}$ 2250,50`),
      line(dashes),
      line(`Subtotal:${' '.repeat(30)}$ 5250,50`),
      line(`Descuentos:${' '.repeat(28)}-$ 250,00`),
      line(dashes),
      '<text dw="true" dh="true" em="true"/>',
      line(`TOTAL:${' '.repeat(9)}$ 5000,50`),
      '<text dw="false" dh="false" em="false"/>',
      line(equals),
      '<text align="center"/>',
      line('Metodo: Efectivo, QR'),
      line(equals),
      '<text align="center"/>',
      '<text em="true"/>',
      line('Gracias por su compra!'),
      '<text em="false"/>',
      line('* Comprobante sin validez fiscal'),
      line(equals),
      '<feed line="3"/>',
      '<cut type="feed"/>',
    ]);
  });

  it('prints the fiscal block and order data when the sale has them', () => {
    const body = bodyOf(
      buildEposTicket({
        ...ticket,
        date: '',
        buyerName: 'Juan',
        orderId: 'OV-12',
        fiscalData: { cae: '7412', caeExpiration: '2026-03-15', invoiceNumber: '0001-00000042', invoiceType: 'B' },
      }),
    );
    expect(body).toContain(line('Fecha: ---'));
    expect(body).toContain(line('Cliente: Juan'));
    expect(body).toContain(line('Orden: OV-12'));
    expect(body).toContain(line('Tipo: Factura B'));
    expect(body).toContain('<barcode type="code128" hri="below" height="50" width="2">{B7412</barcode>');
    expect(body).not.toContain(line('* Comprobante sin validez fiscal'));
  });

  it('refuses a receipt without its lists', () => {
    expect(() => buildEposTicket({ ...ticket, products: undefined } as unknown as TicketData)).toThrow();
  });

  it('writes a standard and a weighed label', () => {
    const standard: LabelData = { productName: 'Yerba Playadito 1kg', barcode: '7790001', sku: 'YP-1', price: 0 };
    expect(bodyOf(buildEposLabel(standard))).toEqual([
      '<text lang="en"/>',
      '<text align="center"/>',
      '<text dw="true" em="true"/>',
      line('Yerba Playadito 1kg'),
      '<text dw="false" em="false"/>',
      line('SKU: YP-1'),
      '<feed line="1"/>',
      '<barcode type="code128" hri="below" height="60" width="2">{B7790001</barcode>',
      '<feed line="1"/>',
      '<text dw="true" dh="true" em="true"/>',
      line('$ 0,00'),
      '<text dw="false" dh="false" em="false"/>',
      '<feed line="2"/>',
      '<cut type="feed"/>',
    ]);

    const weighed: LabelData = {
      productName: 'Jamón cocido & natural',
      barcode: '2000<1>',
      sku: '42',
      price: 3000,
      unitPrice: 1500,
      businessName: 'Fiambrería',
    };
    expect(bodyOf(buildEposLabel(weighed))).toEqual([
      '<text lang="en"/>',
      '<text align="center"/>',
      line('Fiambrería'),
      line(dashes),
      '<text dw="true" em="true"/>',
      line('Jamón cocido &amp; natural'),
      '<text dw="false" em="false"/>',
      '<text align="left"/>',
      line(`$/kg${' '.repeat(35)}$ 1500,00`),
      '<text align="center"/>',
      line('PLU: 42'),
      '<feed line="1"/>',
      '<barcode type="code128" hri="below" height="60" width="2">{B2000&lt;1&gt;</barcode>',
      '<feed line="1"/>',
      line(equals),
      '<text em="true"/>',
      line('IMPORTE $'),
      '<text dw="true" dh="true" em="true"/>',
      line('$ 3000,00'),
      '<text dw="false" dh="false" em="false"/>',
      '<feed line="2"/>',
      '<cut type="feed"/>',
    ]);
  });

  it('weighs a label by its unit alone and prints no price lines without a price', () => {
    const body = bodyOf(buildEposLabel({ productName: 'Pan', barcode: '1', unitType: 'kg', sku: '7' }));
    expect(body).toContain(line('PLU: 7'));
    expect(body.some((element) => element.includes('$/'))).toBe(false);
    expect(body.some((element) => element.includes('IMPORTE'))).toBe(false);
  });
});
