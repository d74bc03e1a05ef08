import { extra, tax } from '@/domain/pricing/scheme-fixtures';
import { canCreateTemplate, emptyTemplateForm, templateBody, templateFormSchema, type TemplateFormValues } from './template-form';

const values = (fields: Partial<TemplateFormValues>): TemplateFormValues => ({ ...emptyTemplateForm, name: 'Con IVA', baseCost: '1.234,56', profitMargin: '30', wholesalerProfitMargin: '10', ...fields });

describe('template form', () => {
  it('sends a zero base cost as "0", amounts as "1.234,50" and the margins as numbers', () => {
    expect(templateBody(values({ baseCost: '0', profitMargin: '2.5' }))).toMatchObject({ baseCost: '0', profitMargin: 2.5, wholesalerProfitMargin: 10 });
    const body = templateBody(values({ appliedTaxes: [tax(21, 1)], appliedExtraDiscounts: [extra(5, 2, 0, '1234,56')] }));
    expect([body.baseCost, body.appliedExtraDiscounts[0].baseCost]).toEqual(['1.234,56', '1.234,56']);
  });

  it.each<[string, Partial<TemplateFormValues>, boolean]>([
    ['all set', {}, true],
    ['no name', { name: ' ' }, false],
    ['a zero base cost', { baseCost: '0,00' }, false],
    ['a retail margin of 0', { profitMargin: '0' }, false],
    ['no wholesale margin', { wholesalerProfitMargin: '' }, false],
  ])('"Crear plantilla" with %s: %s', (_case, fields, expected) => {
    expect(canCreateTemplate(values(fields))).toBe(expected);
  });

  it.each<[string, Partial<TemplateFormValues>, string]>([
    ['no name', { name: '' }, 'Este campo es obligatorio'],
    ['a base cost with three decimals', { baseCost: '1,234' }, 'Debe ser un número'],
    ['a margin that is not a number', { profitMargin: 'diez' }, 'Debe ser un número'],
    ['a negative margin', { wholesalerProfitMargin: '-5' }, 'El porcentaje debe ser mayor a 0'],
    ['an extra without a name', { appliedExtraDiscounts: [{ ...extra(5, 2, 0), name: '' }] }, 'El nombre del descuento extra es obligatorio'],
  ])('refuses %s', (_case, fields, message) => {
    const result = templateFormSchema.safeParse(values(fields));
    expect(result.success ? [] : result.error.issues.map((issue) => issue.message)).toEqual([message]);
  });
});
