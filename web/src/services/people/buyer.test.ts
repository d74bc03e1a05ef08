import { addressText, buyerDebts, buyerTypeLabel, defaultPhone } from './buyer';

describe('buyer helpers', () => {
  it.each([
    [{ street: 'Thames', streetNumber: '1650', uf: 'Piso 1', postalCode: '1414', city: 'CABA', state: 'Buenos Aires', country: 'Argentina' }, 'Thames 1650 (Piso 1) - 1414, CABA, Buenos Aires, Argentina'],
    [{ street: 'Thames', streetNumber: '1650', postalCode: '1414' }, 'Thames 1650 - 1414'],
    [{ street: 'Thames', city: 'CABA', uf: '' }, 'Thames - CABA'],
    [{}, ''],
  ])('address %j reads %j', (address, text) => {
    expect(addressText(address)).toBe(text);
  });

  it('debts come from both aggregates, numbers or dot-decimal texts, summed in cents', () => {
    expect(
      buyerDebts({
        rel_orders_aggregate: { aggregate: { sum: { currentRemainingAmount: '1500.50' } } },
        rel_debts_aggregate: { aggregate: { sum: { remainingAmount: 99.25 } } },
      }),
    ).toEqual({ debtFromOrders: 1500.5, debtFromInitialDebts: 99.25, totalDebt: 1599.75 });
    expect(buyerDebts({ rel_orders_aggregate: { aggregate: { sum: { currentRemainingAmount: null } } } }).totalDebt).toBe(0);
  });

  it('the walk-in client, then the business link names the type; the default telephone, else the first', () => {
    const link = (buyerType: 'retail' | 'wholesaler') => [{ id: 'l', businessId: 'b', buyerId: 'x', buyerType, isActive: true }];
    expect(buyerTypeLabel({ isDefault: true, buyer_businesses: link('wholesaler') })).toBe('Cliente mostrador');
    expect(buyerTypeLabel({ isDefault: false, buyer_businesses: link('wholesaler') })).toBe('Mayorista');
    expect(buyerTypeLabel({ isDefault: false, buyer_businesses: [] })).toBe('Minorista');
    expect(defaultPhone({ buyers_phones: [{ phone: '1', default: false }, { phone: '2', default: true }] })).toBe('2');
    expect(defaultPhone({ buyers_phones: [{ phone: '1', default: false }] })).toBe('1');
  });
});
