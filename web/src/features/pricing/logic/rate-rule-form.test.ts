import { describe, expect, it } from 'vitest';
import { emptyRateRuleForm, notHeld, rateBadge, rateRuleBody, rateRuleProblems } from './rate-rule-form';

const client = (id: string) => ({ id, name: id });

describe('the retail list and plan body', () => {
  it.each([
    ['discount', '10', 10],
    ['discount', '2,5', 2.5],
    ['discount', '150', 100],
    ['increment', '150', 150],
    ['increment', '-5', 0],
  ] as const)('a %s typed %j sends rate %d', (type, rate, sent) => {
    expect(rateRuleBody({ ...emptyRateRuleForm, name: ' Mayo ', type, rate })).toEqual({ name: 'Mayo', isActive: true, type, rate: sent });
  });

  it('needs name, rate and a client, and a plan also a product', () => {
    expect(Object.keys(rateRuleProblems(emptyRateRuleForm, { needsProducts: true }))).toEqual(['name', 'rate', 'buyers', 'products']);
    const filled = { ...emptyRateRuleForm, name: 'Mayo', rate: '0', buyers: [client('b1')] };
    expect(rateRuleProblems(filled)).toEqual({});
    expect(rateRuleProblems({ ...filled, rate: 'diez' }).rate).toBe('Este campo es requerido');
  });

  it.each([
    ['discount', 10, '-10 %'],
    ['increment', '2.5', '+2,5 %'],
  ] as const)('a %s of %j shows %s', (type, rate, badge) => {
    expect(rateBadge(type, rate)).toBe(badge);
  });

  it.each([
    ['nothing held', [], ['b1', 'b2'], ['b1', 'b2']],
    ['the held ones dropped, the picker\'s order kept', ['b2'], ['b3', 'b2', 'b1'], ['b3', 'b1']],
    ['everything held', ['b1', 'b2'], ['b2', 'b1'], []],
  ])('a picker adds the members not held yet: %s', (_, held, picked, added) => {
    expect(notHeld(held.map(client), picked.map(client)).map((member) => member.id)).toEqual(added);
  });

  it('a picked member comes back as the picker gave it', () => {
    const brand = { id: 'br1', name: 'Arcor', logo: 'arcor.png' };
    expect(notHeld([client('b1')], [brand])[0]).toBe(brand);
  });
});
