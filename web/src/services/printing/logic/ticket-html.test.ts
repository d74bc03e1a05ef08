// @vitest-environment jsdom
import type { TicketHtmlData } from '../types';
import { buildTicketHtml } from './ticket-html';

const sale: TicketHtmlData = {
  businessName: 'Almacén Don Pepe & Hijos',
  localAddress: 'Av. Siempreviva 742, Rosario',
  sellerName: 'Ana Pérez',
  buyerName: 'Juan <b>Gómez</b>',
  productos: [
    { quantity: 2, product: { title: '<img src=x onerror=alert(1)>' }, finalPrice: 3000 },
    { quantity: 1, product: { title: '' }, finalPrice: '1.234,50' },
  ],
  productosSueltos: [{ quantity: 1.5, unitType: 'kg', rel_product: { title: 'Queso "Tybo"' }, finalPrice: 4500 }],
  subtotal: 8734.5,
  discounts: 500,
  appliedCoupons: [{ code: 'VERANO' }, { name: 'Amigos' }, {}],
  appliedCouponsAmount: 100,
  appliedOffersAmount: 0,
  total: 8134.5,
  paymentMethods: [{ checkoutFeeName: 'Efectivo' }, { checkoutFeeName: 'Débito' }],
};

function parse(html: string): Document {
  return new DOMParser().parseFromString(html, 'text/html');
}

const cellTexts = (doc: Document, selector: string) =>
  [...doc.querySelectorAll(selector)].map((row) =>
    [...row.querySelectorAll('td')].map((cell) => cell.textContent?.trim()),
  );

describe('buildTicketHtml', () => {
  it('shows every line, total and payment of the sale, dated at the moment of printing', () => {
    const html = buildTicketHtml(sale, new Date(2026, 2, 5, 9, 7));
    expect(html.startsWith('<!DOCTYPE html>')).toBe(true);
    const doc = parse(html);
    expect(doc.title).toBe('Ticket de Venta');
    expect(doc.querySelector('.header h1')?.textContent).toBe('ALMACÉN DON PEPE & HIJOS');
    expect(doc.querySelector('.header .address')?.textContent).toBe('Av. Siempreviva 742, Rosario');
    expect(cellTexts(doc, '.products tr')).toEqual([
      ['2x', '<img src=x onerror=alert(1)>', '$ 3.000,00'],
      ['1x', 'Producto', '$ 1.234,50'],
      ['1.5kg', 'Queso "Tybo"', '$ 4.500,00'],
    ]);
    expect(cellTexts(doc, '.totals tr')).toEqual([
      ['Subtotal', '$ 8.734,50'],
      ['Descuentos', '-$ 500,00'],
      ['Cupon VERANO, Amigos, Cupon', '-$ 100,00'],
    ]);
    const info = [...doc.querySelectorAll('.info-row')].map((row) => row.textContent);
    expect(info).toEqual(['Fecha05/03/2026 09:07', 'VendedorAna Pérez', 'ClienteJuan <b>Gómez</b>']);
    expect(doc.querySelector('.grand-total .value')?.textContent).toBe('$ 8.134,50');
    expect(doc.querySelector('.payment strong')?.textContent).toBe('Efectivo, Débito');
    expect(doc.querySelector('.footer .disclaimer')?.textContent).toBe('* Comprobante sin validez fiscal');
  });

  it('adds no markup from the texts of the sale', () => {
    const doc = parse(buildTicketHtml(sale));
    expect(doc.querySelector('img')).toBeNull();
    expect(doc.querySelector('.info b')).toBeNull();
    expect(doc.querySelectorAll('script')).toHaveLength(0);
  });

  it('leaves out what the sale does not have', () => {
    const doc = parse(
      buildTicketHtml({
        businessName: '',
        sellerName: 'Ana',
        productos: [],
        productosSueltos: [],
        subtotal: 0,
        discounts: 0,
        appliedCouponsAmount: 50,
        total: 0,
        paymentMethods: [],
      }),
    );
    expect(doc.querySelector('.address')).toBeNull();
    expect(doc.querySelectorAll('.info-row')).toHaveLength(2);
    expect(doc.querySelectorAll('.products tr')).toHaveLength(0);
    // A coupons amount without any coupon listed still shows its row.
    expect(cellTexts(doc, '.totals tr')).toEqual([
      ['Subtotal', '$ 0,00'],
      ['Cupon', '-$ 50,00'],
    ]);
  });
});
