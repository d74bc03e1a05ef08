import { bulkType, changedFields, massChangeSentence, typedValue, type MassChange } from './mass-change';

const change = (fields: Partial<MassChange>): MassChange => ({ prop: 'baseCost', kind: 'money', operation: 'add', typed: '', ...fields });

describe('changedFields', () => {
  it.each<[string, Partial<MassChange>, Record<string, unknown>, Record<string, unknown>]>([
    ['"Restar" 500 from 300 in money', { operation: 'reduce', typed: '500' }, { baseCost: 300 }, { baseCost: '0' }],
    ['"Restar" 150 % (held to 100 %)', { kind: 'percentage', operation: 'reduce', typed: '150' }, { baseCost: 300 }, { baseCost: '0' }],
    ['"Sumar" 10 % on 1.000,05, in cents rounded once', { kind: 'percentage', typed: '10' }, { baseCost: 1000.05 }, { baseCost: '1.100,06' }],
    ['"Sumar" 2.5 % reads as 2,5 %', { kind: 'percentage', typed: '2.5' }, { baseCost: 1000 }, { baseCost: '1.025,00' }],
    ['"Sumar" money', { typed: '1.250,50' }, { baseCost: 1000 }, { baseCost: '2.250,50' }],
    ['"Reemplazar" money', { operation: 'replace', typed: '1.500,00' }, { baseCost: 1000 }, { baseCost: '1.500,00' }],
    ['"Sumar" 80 to a margin of 50', { prop: 'profitMargin', typed: '80' }, { baseCost: 1, profitMargin: 50 }, { profitMargin: 100 }],
    ['"Restar" 80 from a margin of 50', { prop: 'profitMargin', operation: 'reduce', typed: '80' }, { baseCost: 1, profitMargin: 50 }, { profitMargin: 0 }],
    ['"Reemplazar" a margin by 120', { prop: 'profitMargin', operation: 'replace', typed: '120' }, { baseCost: 1, profitMargin: 50 }, { profitMargin: 100 }],
    ['a missing wholesale margin counts as 0', { prop: 'wholesalerProfitMargin', typed: '12,5' }, { baseCost: 1 }, { wholesalerProfitMargin: 12.5 }],
    ['a negative typed value changes nothing', { typed: '-100' }, { baseCost: 300 }, {}],
    ['an unreadable typed value changes nothing', { prop: 'profitMargin', typed: 'diez' }, { baseCost: 1, profitMargin: 10 }, {}],
  ])('%s', (_case, fields, original, expected) => {
    expect(changedFields(original as never, change(fields))).toEqual(expected);
  });

  it('works from the original: 10 then 20 under "Sumar" adds 20', () => {
    const original = { baseCost: 100 };
    changedFields(original, change({ typed: '10' }));
    expect(changedFields(original, change({ typed: '20' }))).toEqual({ baseCost: '120,00' });
    expect(typedValue(change({ kind: 'percentage', typed: '250' }))).toBe(100);
  });

  it('sends a wholesale change as "profitMargin"', () => {
    expect([bulkType('wholesalerProfitMargin'), bulkType('profitMargin'), bulkType('baseCost'), bulkType('discountsAndTaxes')]).toEqual(['profitMargin', 'profitMargin', 'baseCost', 'discountsAndTaxes']);
  });
});

describe('massChangeSentence', () => {
  it.each<[Partial<MassChange>, string]>([
    [{ kind: 'percentage', typed: '10' }, 'Estás aumentando en 10% el Costo Base de todos estos productos'],
    [{ operation: 'reduce', typed: '1500' }, 'Estás disminuyendo en $ 1.500,00 el Costo Base de todos estos productos'],
    [{ prop: 'profitMargin', operation: 'replace', typed: '2.5' }, 'Estás reemplazando en 2,5% el Porcentaje de ganancia de todos estos productos'],
    [{ prop: 'wholesalerProfitMargin', typed: '5' }, 'Estás cambiando el Porcentaje de ganancia mayorista de todos estos productos'],
    [{ prop: 'discountsAndTaxes', operation: 'replace' }, 'Estás cambiando los Impuestos y descuentos de todos estos productos'],
  ])('%j', (fields, expected) => {
    expect(massChangeSentence(change(fields))).toBe(expected);
  });
});
