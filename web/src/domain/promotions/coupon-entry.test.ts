// Deadlines are days in the shop's zone; run these where the 21:00 slip would show.
process.env.TZ = 'America/Argentina/Buenos_Aires';

import { coupon } from '@/test/order-fixtures';
import { checkCouponEntry } from './coupon-entry';
import { offersInForce } from './in-force';
import type { Coupon } from './promotion';

const now = new Date(2026, 2, 10, 22, 30);

// Fails every check from the fourth on; each case mends one more.
const refusedEverywhere = coupon('cartPercent', { percentDiscount: 10 }, {
  id: 'c1',
  code: 'VERANO',
  isAllBuyer: false,
  applyingBuyersIds: ['b1'],
  deadline: '2026-03-09T00:00:00.000Z',
  isActive: false,
  limitQuantity: 5,
  remainingQuantity: 5,
});

describe('"Agregar cupón" checks in order', () => {
  it.each<[string, Partial<Parameters<typeof checkCouponEntry>[0]>, Partial<Coupon>, string | undefined]>([
    ['1 no coupon of that code', { fieldText: 'OTRO' }, {}, 'Cupón no encontrado'],
    ['2 already in the order', { appliedCoupons: [{ id: 'c1' }] }, {}, 'Cupón ya aplicado'],
    ['3 no client, even for a coupon for all clients', { buyerId: undefined }, { isAllBuyer: true }, 'No se ha seleccionado un comprador'],
    ['4 the client is not one it applies to', { buyerId: 'b2' }, {}, 'Cupón no aplicable al cliente seleccionado'],
    ['5 the deadline day is over', {}, {}, 'Cupón expirado'],
    ['6 inactive', {}, { deadline: '2026-03-10T00:00:00.000Z' }, 'Cupón inactivo'],
    ['7 no uses left', {}, { deadline: null, isActive: true }, 'Cupón sin usos disponibles'],
    ['all pass with a use left', {}, { deadline: null, isActive: true, remainingQuantity: 4 }, undefined],
    ['a use limit of 0 is none', {}, { deadline: null, isActive: true, limitQuantity: 0 }, undefined],
  ])('%s', (_, input, fields, refusal) => {
    const outcome = checkCouponEntry({
      fieldText: ' VERANO ',
      found: [{ ...refusedEverywhere, ...fields }],
      appliedCoupons: [],
      buyerId: 'b1',
      now,
      ...input,
    });
    if (refusal) expect(outcome).toEqual({ accepted: false, toast: { title: refusal, variant: 'error', duration: 3000 } });
    else expect(outcome).toMatchObject({ accepted: true, coupon: { id: 'c1' } });
  });

  it('checks the text in the field at the press, not the one the lookup was made for', () => {
    const found = [{ ...refusedEverywhere, isAllBuyer: true, deadline: null, isActive: true, limitQuantity: 0 }];
    const outcome = checkCouponEntry({ fieldText: 'VERANO2', found, appliedCoupons: [], buyerId: 'b1', now });
    expect(outcome).toMatchObject({ accepted: false, toast: { title: 'Cupón no encontrado' } });
  });
});

describe('offers in force', () => {
  const base = coupon('cartPercent', { percentDiscount: 10 });
  it.each([
    ['no deadline', {}, true],
    ['deadline today, late at night', { deadline: '2026-03-10T00:00:00.000Z' }, true],
    ['deadline as a plain day, today', { deadline: '2026-03-10' }, true],
    ['deadline yesterday', { deadline: '2026-03-09' }, false],
    ['inactive', { isActive: false }, false],
    ['deleted', { deleted: true }, false],
    ['no uses left (offers ignore uses)', { limitQuantity: 1, remainingQuantity: 1 }, true],
  ])('%s → %s', (_, fields, inForce) => {
    expect(offersInForce([{ ...base, ...fields }], now)).toHaveLength(inForce ? 1 : 0);
  });
});
