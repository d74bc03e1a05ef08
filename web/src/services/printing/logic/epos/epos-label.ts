// A price label as an ePOS-Print document. One layout for every label size:
// the printer's own service renders it.
import type { LabelData } from '../../types';
import { eposBarcode, eposCut, eposEnvelope, eposFeed, eposLine, eposProperty } from './epos-document';
import { EPOS_WIDTH, eposMoney, eposTruncate, eposTwoColumns, ruleOf } from './epos-text';

const isSet = (value: unknown) => value !== undefined && value !== null && value !== '' && value !== 0;

export function buildEposLabel(label: LabelData): string {
  if (typeof label.productName !== 'string') throw new TypeError('productName is required');
  const weighed = isSet(label.unitPrice) || isSet(label.unitType);
  const body: string[] = [eposProperty({ lang: 'en' }), eposProperty({ align: 'center' })];

  if (isSet(label.businessName)) {
    body.push(eposLine(label.businessName as string));
    if (isSet(label.businessAddress)) body.push(eposLine(label.businessAddress as string));
    body.push(eposLine(ruleOf('-')));
  }
  body.push(
    eposProperty({ dw: 'true', em: 'true' }),
    eposLine(eposTruncate(label.productName, 24)),
    eposProperty({ dw: 'false', em: 'false' }),
  );
  if (isSet(label.variant)) body.push(eposLine(label.variant as string));
  if (weighed && isSet(label.unitPrice)) {
    const unit = isSet(label.unitType) ? (label.unitType as string) : 'kg';
    body.push(
      eposProperty({ align: 'left' }),
      eposLine(eposTwoColumns(`$/${unit}`, eposMoney(label.unitPrice as number), EPOS_WIDTH)),
      eposProperty({ align: 'center' }),
    );
  }
  if (isSet(label.sku)) body.push(eposLine(`${weighed ? 'PLU' : 'SKU'}: ${label.sku}`));
  body.push(eposFeed(1), eposBarcode(label.barcode ?? '', 60), eposFeed(1));

  if (label.price !== undefined && label.price !== null) {
    if (weighed) body.push(eposLine(ruleOf('=')), eposProperty({ em: 'true' }), eposLine('IMPORTE $'));
    body.push(
      eposProperty({ dw: 'true', dh: 'true', em: 'true' }),
      eposLine(eposMoney(label.price)),
      eposProperty({ dw: 'false', dh: 'false', em: 'false' }),
    );
  }
  body.push(eposFeed(2), eposCut);
  return eposEnvelope(body);
}
