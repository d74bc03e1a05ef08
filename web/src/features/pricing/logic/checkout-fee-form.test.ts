import { describe, expect, it } from 'vitest';
import { checkoutFeeBody, checkoutFeeProblems, chooseMasterType, surchargeLabel } from './checkout-fee-form';

const electronic = ['TYp1Td0BNzcP1N', 'mdcf-credito'];

describe('choosing a master type', () => {
  it.each([
    [{ id: 'mdcf-credito', name: 'Tarjeta de crédito', icon: null }, 'BsCreditCard', true],
    [{ id: 'mdcf-efectivo', name: 'Efectivo', icon: null }, 'LiaMoneyBillSolid', false],
    [{ id: 'sCVbcgYBHRjCN8', name: 'Cheque', icon: null }, 'LiaMoneyCheckAltSolid', false],
    [{ id: 'TYp1Td0BNzcP1N', name: 'Otro', icon: 'Stored' }, 'Stored', true],
  ])('%o takes icon %s, electronic %s, and empties the rate', (type, icon, isElectronic) => {
    expect(chooseMasterType(type, electronic)).toEqual({ checkoutFeeMdId: type.id, name: type.name, rate: '', icon, isElectronic });
  });
});

describe('the payment method body', () => {
  const chosen = { ...chooseMasterType({ id: 'mdcf-credito', name: 'Tarjeta de crédito', icon: null }, electronic) };

  it.each([
    ['', 0],
    ['10', 10],
    ['2,5', 2.5],
    ['2.5', 2.5],
  ])('rate typed %j is sent as %d', (rate, sent) => {
    expect(checkoutFeeBody({ ...chosen, rate })).toEqual({ name: 'Tarjeta de crédito', rate: sent, icon: 'BsCreditCard', isElectronic: true, checkoutFeeMdId: 'mdcf-credito' });
  });

  it('needs a type and a name, and refuses a negative or unreadable rate', () => {
    expect(checkoutFeeProblems({ ...chosen, rate: '' })).toEqual({});
    expect(Object.keys(checkoutFeeProblems({ checkoutFeeMdId: '', name: ' ', rate: '-5', icon: '', isElectronic: false }))).toEqual(['checkoutFeeMdId', 'name', 'rate']);
    expect(checkoutFeeProblems({ ...chosen, rate: 'diez' }).rate).toBeDefined();
  });

  it.each([
    [0, 'Sin recargo'],
    [null, 'Sin recargo'],
    ['15', 'Recargo del 15%'],
    [2.5, 'Recargo del 2,5%'],
  ])('rate %j reads %s', (rate, label) => {
    expect(surchargeLabel(rate)).toBe(label);
  });
});
