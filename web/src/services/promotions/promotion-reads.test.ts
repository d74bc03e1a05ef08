import { describe, expect, it } from 'vitest';
import { promotionFilterOperators } from './promotion-reads';

describe('promotion filters', () => {
  it('sends an expiry from 01/06 to 30/06 as one range condition on deadline, on the rows and the count', () => {
    const operators = promotionFilterOperators('coupon', { deadline: { from: '2026-06-01T00:00:00', to: '2026-06-30T23:59:59' } });
    const onDeadline = operators.filter((entry) => entry.fieldName === 'deadline');
    expect(onDeadline).toEqual([
      { operator: 'customWhere', fieldName: 'deadline', variableValue: '_gte: "2026-06-01T00:00:00", _lte: "2026-06-30T23:59:59"' },
      { operator: 'customWhereAggregate', fieldName: 'deadline', variableValue: '_gte: "2026-06-01T00:00:00", _lte: "2026-06-30T23:59:59"' },
    ]);
  });

  it('sends typed texts as variables and client ids as escaped strings', () => {
    const operators = promotionFilterOperators('coupon', { name: ' 3x2 "x" ', code: 'AB', buyerIds: ['b"1'] });
    expect(operators.find((entry) => entry.operator === 'where' && entry.fieldName === 'name')).toMatchObject({ operation: '_ilike', variableValue: '%3x2 "x"%' });
    expect(operators.find((entry) => entry.operator === 'where' && entry.fieldName === 'code')).toMatchObject({ variableValue: '%AB%' });
    expect(operators.find((entry) => entry.operator === 'customWhere')?.variableValue).toBe('buyerId: {_in: ["b\\"1"]}');
  });

  it('leaves code and clients out of offers and always hides deleted ones', () => {
    const operators = promotionFilterOperators('offer', { code: 'AB', buyerIds: ['b1'], kinds: ['productNxM'] });
    expect(operators.some((entry) => entry.fieldName === 'code' || entry.fieldName === 'coupons_buyers_applyings')).toBe(false);
    expect(operators.find((entry) => entry.operator === 'where' && entry.fieldName === 'deleted')?.variableValue).toBe(false);
    expect(operators.find((entry) => entry.operator === 'where' && entry.fieldName === 'discountType')?.variableValue).toEqual(['productNxM']);
  });
});
