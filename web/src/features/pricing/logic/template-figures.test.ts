import { before, extra, schemeOf, tax } from '@/domain/pricing/scheme-fixtures';
import { formatAmount } from '@/lib/format/money';
import { templateAmountText, templateFigures, templatesNamed } from './template-figures';

describe('templateFigures', () => {
  it('rounds every product and subtotal as formed, extras on their stored base with their own taxes', () => {
    const ownTax = [{ id: 't', name: 'IVA', percentage: 21 }];
    const figures = templateFigures({ ...schemeOf('1.234,56', before(12.5, 1), tax(21, 2), extra(5, 3, 0, '1.234,56', ownTax)), profitMargin: 30, wholesalerProfitMargin: 10 });
    expect([
      figures.beforeTaxes[0].subtotal,
      figures.taxes?.subtotal,
      figures.extras[0].rows[0].amount,
      figures.extras[0].subtotal,
      figures.finalCost,
      figures.retailPrice,
      figures.wholesalePrice,
    ].map(formatAmount)).toEqual(['1.080,24', '1.307,09', '61,73', '74,69', '1.232,40', '1.602,12', '1.355,64']);
    expect(figures.extras[0].stageName).toBe('Costo base');
  });

  it.each([
    ['10 % before taxes and IVA 21 %', schemeOf(1000, before(10, 1), tax(21, 2)), '1.089,00', '1.415,70'],
    ['only a base cost', schemeOf(1000), '1.000,00', '1.300,00'],
  ])('%s', (_case, scheme, finalCost, retail) => {
    const figures = templateFigures({ ...scheme, profitMargin: 30 });
    expect([formatAmount(figures.finalCost), formatAmount(figures.retailPrice)]).toEqual([finalCost, retail]);
  });

  it('names an extra\'s stage by its number when the stage is gone', () => {
    expect(templateFigures(schemeOf(1000, extra(5, 2, 7, '500,00'))).extras[0].stageName).toBe('Subtotal 7');
  });
});

describe('template search and amounts', () => {
  it('finds by a part of the name, without case or accents', () => {
    const templates = [{ name: 'Con IVA 21' }, { name: 'Bonificación' }];
    expect(templatesNamed(templates, 'iva')).toEqual([{ name: 'Con IVA 21' }]);
    expect(templatesNamed(templates, 'bonificacion')).toEqual([{ name: 'Bonificación' }]);
    expect(templatesNamed(templates, ' ')).toHaveLength(2);
  });

  it.each([[0, '0'], ['0,00', '0'], [1234.5, '1.234,50'], ['1.234,56', '1.234,56']])('sends %j as "%s"', (value, expected) => {
    expect(templateAmountText(value)).toBe(expected);
  });
});
