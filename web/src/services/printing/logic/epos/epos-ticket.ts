// The sales receipt as an ePOS-Print document, laid out like the native one.
import type { TicketData } from '../../types';
import { eposBarcode, eposCut, eposEnvelope, eposFeed, eposLine, eposProperty } from './epos-document';
import { EPOS_WIDTH, eposMoney, eposQuantity, eposTruncate, eposTwoColumns, ruleOf } from './epos-text';

const isSet = (value: unknown) => value !== undefined && value !== null && value !== '' && value !== 0;
const big = { dw: 'true', dh: 'true', em: 'true' };
const normal = { dw: 'false', dh: 'false', em: 'false' };

function deduction(label: string, amount: number | undefined): string[] {
  return isSet(amount) && (amount as number) > 0
    ? [eposLine(eposTwoColumns(label, `-${eposMoney(amount as number)}`, EPOS_WIDTH))]
    : [];
}

export function buildEposTicket(ticket: TicketData): string {
  const body: string[] = [
    eposProperty({ lang: 'en' }),
    eposProperty({ align: 'center' }),
    eposLine(ruleOf('=')),
    eposProperty(big),
    eposLine(ticket.businessName.toUpperCase()),
    eposProperty(normal),
    eposLine(ruleOf('=')),
  ];
  if (isSet(ticket.localAddress)) body.push(eposLine(`Dir: ${ticket.localAddress}`));
  body.push(
    eposProperty({ align: 'left' }),
    eposLine(ruleOf('-')),
    eposLine(`Fecha: ${isSet(ticket.date) ? ticket.date : '---'}`),
    eposLine(`Vendedor: ${ticket.sellerName}`),
  );
  if (isSet(ticket.buyerName)) body.push(eposLine(`Cliente: ${ticket.buyerName}`));
  if (isSet(ticket.orderId)) body.push(eposLine(`Orden: ${ticket.orderId}`));
  body.push(eposLine(ruleOf('-')), eposProperty({ em: 'true' }), eposLine('PRODUCTOS:'), eposProperty({ em: 'false' }));

  for (const product of ticket.products) {
    const left = `${eposQuantity(product.quantity)}x ${eposTruncate(product.name, 26)}`;
    body.push(eposLine(eposTwoColumns(left, eposMoney(product.price), EPOS_WIDTH)));
  }
  for (const loose of ticket.looseProducts) {
    const left = `${eposQuantity(loose.quantity)}${loose.unitType} ${eposTruncate(loose.name, 24)}`;
    body.push(eposLine(eposTwoColumns(left, eposMoney(loose.price), EPOS_WIDTH)));
  }

  body.push(
    eposLine(ruleOf('-')),
    eposLine(eposTwoColumns('Subtotal:', eposMoney(ticket.subtotal), EPOS_WIDTH)),
    ...deduction('Descuentos:', ticket.discounts),
    ...deduction('Cupones:', ticket.appliedCouponsAmount),
    ...deduction('Ofertas:', ticket.appliedOffersAmount),
    eposLine(ruleOf('-')),
    eposProperty(big),
    eposLine(eposTwoColumns('TOTAL:', eposMoney(ticket.total), 24)),
    eposProperty(normal),
    eposLine(ruleOf('=')),
    eposProperty({ align: 'center' }),
    eposLine(`Metodo: ${ticket.paymentMethods.map((method) => method.name).join(', ')}`),
  );

  const fiscal = ticket.fiscalData;
  if (fiscal) {
    body.push(
      eposLine(ruleOf('=')),
      eposProperty({ align: 'left' }),
      eposLine(`Tipo: Factura ${fiscal.invoiceType}`),
      eposLine(`Nro: ${fiscal.invoiceNumber}`),
      eposLine(`CAE: ${fiscal.cae}`),
      eposLine(`Vto CAE: ${fiscal.caeExpiration}`),
      eposProperty({ align: 'center' }),
      eposBarcode(fiscal.cae, 50),
    );
  }

  body.push(
    eposLine(ruleOf('=')),
    eposProperty({ align: 'center' }),
    eposProperty({ em: 'true' }),
    eposLine('Gracias por su compra!'),
    eposProperty({ em: 'false' }),
  );
  if (!fiscal) body.push(eposLine('* Comprobante sin validez fiscal'));
  body.push(eposLine(ruleOf('=')), eposFeed(3), eposCut);
  return eposEnvelope(body);
}
