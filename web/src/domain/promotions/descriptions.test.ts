import { coupon, countedLine, offer, order } from '@/test/order-fixtures';
import {
  cartOfferDescription,
  lineBadges,
  linePromotionRows,
  offerDescriptionLines,
  orderDetailPromotionText,
  pickerOffers,
  summaryPromotionRows,
} from './descriptions';
import { recalculateOrder } from './recalculate-order';

const rules = (...pairs: [number, number][]) => ({ rules: pairs.map(([greaterThan, percentDiscount]) => ({ greaterThan, percentDiscount })) });

describe('offers in the product picker', () => {
  it.each([
    ['productNxM', { unitToBuy: 3, unitToPay: 2 }, ['- Llevando 3 unidades o más, paga solo 2']],
    [
      'productProgressiveQuantity',
      rules([5, 10], [10, 20]),
      ['- Llevando 5 unidades o más, se aplica un descuento de 10%', '- Llevando 10 unidades o más, se aplica un descuento de 20%'],
    ],
    ['productUnityPercent', { percentDiscount: 2.5 }, ['Se aplica un descuento de 2,5%']],
    ['productUnityPercent', { percentDiscount: 10, minimumPurchase: 1500 }, ['Llevando $ 1.500,00 o más, se aplica un descuento de 10%']],
    ['cartPercent', { percentDiscount: 10 }, ['Se aplica un descuento de 10% en el total de la compra.']],
    ['cartAmount', { amountDiscount: 100, minimumPurchase: 1000 }, ['Llevando $ 1.000,00 o más, se aplica un descuento de $ 100,00 en el total de la compra.']],
    ['cartProgressiveAmount', rules([1000, 5]), ['- Llevando $ 1.000,00 o más, se aplica un descuento de 5%']],
  ])('%s %j', (kind, configuration, lines) => {
    expect(offerDescriptionLines(offer(kind, configuration))).toEqual(lines);
  });

  it('adds the cap, the deadline and the uses left when there are any', () => {
    const limited = offer('cartPercent', { percentDiscount: 10, refundLimit: 50 }, { deadline: '2026-03-31', limitQuantity: 5, remainingQuantity: 2 });
    expect(offerDescriptionLines(limited).slice(1)).toEqual(['- Tope de descuento: $ 50,00', '- Fecha límite: 31/03/2026', '- Usos disponibles: 3']);
  });

  it('shows the block for an unlimited offer and hides it when every offer is used up', () => {
    const now = new Date(2026, 2, 1);
    const unlimited = offer('cartPercent', { percentDiscount: 10 });
    const usedUp = offer('cartAmount', { amountDiscount: 10 }, { limitQuantity: 2, remainingQuantity: 2 });
    const expired = offer('productNxM', { unitToBuy: 2, unitToPay: 1 }, { deadline: '2026-02-28' });
    expect(pickerOffers([unlimited, usedUp, expired], now)).toMatchObject({ show: true, offers: [{ name: unlimited.name }, { name: usedUp.name }] });
    expect(pickerOffers([usedUp], now).show).toBe(false);
  });
});

describe('cart promotions in the summary', () => {
  it.each([
    ['a percent', offer('cartPercent', { percentDiscount: 10 }), 1000, '-10%'],
    ['a percent past its cap', offer('cartPercent', { percentDiscount: 10, refundLimit: 50 }), 1000, '-$ 50,00'],
    ['an amount', offer('cartAmount', { amountDiscount: 100 }), 1000, '-$ 100,00'],
    ['an amount past its cap', offer('cartAmount', { amountDiscount: 100, refundLimit: 80 }), 1000, '-$ 80,00'],
    ['a progressive rule', offer('cartProgressiveAmount', rules([500, 5])), 1000, '-5%'],
    ['a progressive without a rule', offer('cartProgressiveAmount', rules([5000, 5])), 1000, '---'],
  ])('describes %s', (_, promotion, amount, text) => {
    expect(cartOfferDescription(promotion, [countedLine(amount, 1)])).toBe(text);
  });

  it('lists offers, then coupons with their remove icon', () => {
    const result = recalculateOrder(
      order({
        orderItems: [countedLine(1000, 1)],
        appliedOffers: [offer('cartPercent', { percentDiscount: 10 }, { name: 'Otoño' }), offer('cartAmount', { amountDiscount: 50 }, { name: 'Bienvenida' })],
        appliedCoupons: [coupon('cartProgressiveAmount', rules([500, 5]), { name: 'VIP' }), coupon('cartAmount', { amountDiscount: 20 }, { name: 'Regalo' })],
      }),
    );
    expect(summaryPromotionRows(result, result.orderItems)).toEqual([
      { badge: 'Oferta', label: 'Otoño (-10%):', amount: '-$ 100,00' },
      { badge: null, label: 'Bienvenida:', amount: '-$ 50,00' },
      { badge: 'Cupón', label: 'VIP (-5%):', amount: '-$ 50,00', removableCouponId: 'coupon-cartProgressiveAmount' },
      { badge: 'Cupón', label: 'Regalo:', amount: '-$ 20,00', removableCouponId: 'coupon-cartAmount' },
    ]);
  });
});

describe('line promotions in the line options and the order detail', () => {
  const line = countedLine(100, 6, { modified: false });
  const threeForTwo = offer('productNxM', { unitToBuy: 3, unitToPay: 2 }, { name: '3x2 verano' });
  const progressive = offer('productProgressiveQuantity', rules([5, 10]), { name: 'Mayorista' });
  const capped = coupon('productUnityPercent', { percentDiscount: 10, refundLimit: 40 }, { name: 'Tope' });
  const carrying = { ...line, appliedOffers: [threeForTwo, progressive], appliedCoupons: [capped] };

  it('names each by its terms and what it takes', () => {
    expect(linePromotionRows(carrying)).toEqual([
      { badge: 'Oferta', name: '3x2 verano', detail: '3x2' },
      { badge: 'Oferta', name: 'Mayorista', detail: '10%', amount: '-$ 60,00' },
      { badge: 'Cupón', name: 'Tope', detail: '$ 40,00', amount: '-$ 40,00' },
    ]);
    expect(lineBadges(carrying)).toEqual(['Cupón', 'Oferta']);
    expect(lineBadges(line)).toEqual([]);
  });

  it.each([
    [threeForTwo, 'offer', 'Lleva 3 y paga 2'],
    [progressive, 'offer', '-10%'],
    [offer('productProgressiveQuantity', rules([10, 10])), 'offer', '---'],
    [capped, 'coupon', '-$ 40,00'],
    [coupon('productUnityPercent', { percentDiscount: 5 }), 'coupon', '-5%'],
  ] as const)('order detail: %#', (promotion, source, text) => {
    expect(orderDetailPromotionText(promotion, line, source)).toBe(text);
  });
});
