import { coupon, countedLine, offer, order } from '@/test/order-fixtures';
import type { OrderItem } from '../sales/order-lines';
import type { Coupon, Offer } from './promotion';
import { recalculateOrder } from './recalculate-order';

function run(lines: OrderItem[], offers: Offer[] = [], coupons: Coupon[] = []) {
  return recalculateOrder(order({ orderItems: lines, appliedOffers: offers, appliedCoupons: coupons }));
}

const nxm = (unitToBuy: unknown, unitToPay: unknown) => offer('productNxM', { unitToBuy: unitToBuy as number, unitToPay: unitToPay as number });
const progressive = (rules: [number, number | string][], extra = {}) =>
  ({ rules: rules.map(([greaterThan, percentDiscount]) => ({ greaterThan, percentDiscount })), ...extra });

describe('line offers', () => {
  it('3x2 on 7 units at 100,00 charges 5 units, and a 10 % progressive offer from 5 units then takes 50,00', () => {
    const [alone] = run([countedLine(100, 7)], [nxm(3, 2)]).orderItems;
    expect(alone).toMatchObject({ effectiveQuantity: 5, finalPrice: 500 });

    const withProgressive = offer('productProgressiveQuantity', progressive([[5, 10]]));
    const [line] = run([countedLine(100, 7)], [nxm(3, 2), withProgressive]).orderItems;
    expect(line.finalPrice).toBe(450);
    expect(line.appliedOffers.map((item) => item.discountType)).toEqual(['productNxM', 'productProgressiveQuantity']);
  });

  it.each([
    [5, 90, [{ greaterThan: 5, percentDiscount: 10 }]],
    [12, 192, [{ greaterThan: 10, percentDiscount: 20 }]],
  ])('a progressive rule set {10: 20 %, 5: 10 %} on %i units at 20,00 leaves %d and keeps only the rule applied', (quantity, price, rules) => {
    const promotion = offer('productProgressiveQuantity', progressive([[10, 20], [5, 10]]));
    const [line] = run([countedLine(20, quantity)], [promotion]).orderItems;
    expect(line.finalPrice).toBeCloseTo(price, 10);
    expect(line.appliedOffers[0].configuration?.rules).toEqual(rules);
  });

  it('below every progressive rule the offer comes off the line and its price stays', () => {
    const promotion = offer('productProgressiveQuantity', progressive([[10, 20], [5, 10]]));
    const [line] = run([countedLine(20, 4, { appliedOffers: [promotion] })], [promotion]).orderItems;
    expect(line).toMatchObject({ finalPrice: 80, appliedOffers: [] });
  });

  it('works from priceWithDiscount for the offer and from priceWithPlan for the coupon', () => {
    // 100,00 with a 10 % individual discount, raised to 5 units: 450,00.
    const discounted = () => countedLine(100, 5, { discountRate: 10, discountValue: 10, priceWithDiscount: 90, finalPrice: 450 });
    const rules = progressive([[1, 10]]);
    expect(run([discounted()], [], [coupon('productProgressiveQuantity', rules)]).orderItems[0].finalPrice).toBe(400);
    expect(run([discounted()], [offer('productProgressiveQuantity', rules)]).orderItems[0].finalPrice).toBe(405);
  });

  it.each([
    ['no limit', 0, 180],
    ['a limit of 0 (cleared) caps nothing', '0', 180],
    ['a limit of 15,00', '15,00', 185],
  ])('a 10 %% per-unit coupon on a 200,00 line with %s leaves %d', (_, refundLimit, price) => {
    const promotion = coupon('productUnityPercent', { percentDiscount: 10, refundLimit: refundLimit as number });
    expect(run([countedLine(100, 2)], [], [promotion]).orderItems[0].finalPrice).toBe(price);
  });

  it('a per-unit offer needs the line above the minimum purchase', () => {
    const promotion = offer('productUnityPercent', { percentDiscount: 10, minimumPurchase: 200 });
    expect(run([countedLine(100, 2)], [promotion]).orderItems[0]).toMatchObject({ finalPrice: 200, appliedOffers: [] });
    expect(run([countedLine(100, 3)], [promotion]).orderItems[0].finalPrice).toBe(270);
  });

  it.each(['2,5', '2.5', 2.5])('a typed percentage %j reads 2,5 %%', (percentDiscount) => {
    const promotion = offer('productUnityPercent', { percentDiscount });
    expect(run([countedLine(1000, 1)], [promotion]).orderItems[0].finalPrice).toBe(975);
  });

  it('never takes a line below 0, however the promotions add up', () => {
    const rules = progressive([[1, 60]]);
    const [line] = run([countedLine(100, 1)], [offer('productProgressiveQuantity', rules)], [coupon('productProgressiveQuantity', rules)]).orderItems;
    expect(line.finalPrice).toBe(0);
  });

  it('covers only the listed variants unless it covers all', () => {
    const listed = nxm(2, 1);
    listed.isAllVariants = false;
    listed.offers_variants = [{ variantId: 'v2' }];
    const [other, named] = run([countedLine(10, 2), countedLine(10, 2, { variantId: 'v2' })], [listed]).orderItems;
    expect(other.finalPrice).toBe(20);
    expect(named.finalPrice).toBe(10);
  });
});

describe('which lines the engine touches', () => {
  it('leaves a line that was not flagged as it was, and clears every flag', () => {
    const kept = countedLine(100, 7, { modified: false });
    const result = run([kept, countedLine(100, 7)], [nxm(3, 2)]);
    expect(result.orderItems.map((line) => line.finalPrice)).toEqual([700, 500]);
    expect(result.orderItems.every((line) => !line.modified)).toBe(true);
  });

  it('hands back the same lines when no line changed, so what shows them need not render again', () => {
    const lines = [countedLine(100, 7, { modified: false }), countedLine(50, 1, { modified: false })];
    expect(run(lines, [nxm(3, 2)]).orderItems).toBe(lines);
    expect(run([lines[0], countedLine(100, 7)], [nxm(3, 2)]).orderItems[0]).toBe(lines[0]);
  });

  it('a buy-N-pay-M coupon recomputes every line and replaces the buy-N-pay-M offer', () => {
    const carried = nxm(3, 2);
    const line = countedLine(100, 4, { modified: false, appliedOffers: [carried], effectiveQuantity: 3, finalPrice: 300 });
    const [result] = run([line], [carried], [coupon('productNxM', { unitToBuy: 2, unitToPay: 1 })]).orderItems;
    expect(result).toMatchObject({ finalPrice: 200, effectiveQuantity: 2, appliedOffers: [] });
    expect(result.appliedCoupons).toHaveLength(1);
  });

  it('a quantity that falls below unitToBuy loses the offer and its effective quantity', () => {
    const carried = nxm(3, 2);
    const [line] = run([countedLine(100, 2, { appliedOffers: [carried], effectiveQuantity: 2 })], [carried]).orderItems;
    expect(line).toMatchObject({ finalPrice: 200, effectiveQuantity: null, appliedOffers: [] });
  });

  it('gift lines stay at 0', () => {
    const gift = countedLine(100, 7, { isGift: true, finalPrice: 0 });
    const [line] = run([gift], [nxm(3, 2)], [coupon('productNxM', { unitToBuy: 2, unitToPay: 1 })]).orderItems;
    expect(line).toMatchObject({ finalPrice: 0, appliedOffers: [], appliedCoupons: [] });
  });

  it.each([
    ['unitToBuy 0', nxm(0, 0)],
    ['unitToBuy 2,5', nxm(2.5, 1)],
    ['unitToPay above unitToBuy', nxm(2, 3)],
    ['a percentage above 100', offer('productUnityPercent', { percentDiscount: 150 })],
    ['a negative rule percentage', offer('productProgressiveQuantity', progressive([[1, -10]]))],
    ['a negative refund limit', offer('productUnityPercent', { percentDiscount: 10, refundLimit: -5 })],
  ])('skips a promotion out of range: %s', (_, promotion) => {
    const [line] = run([countedLine(100, 6)], [promotion]).orderItems;
    expect(line).toMatchObject({ finalPrice: 600, appliedOffers: [] });
  });
});

describe('cart promotions', () => {
  const cart = (amount: number, promotions: { offers?: Offer[]; coupons?: Coupon[] }) =>
    run([countedLine(amount, 1)], promotions.offers, promotions.coupons);

  it.each([
    ['10 % above a minimum of 1.000,00 on exactly 1.000,00: none', 1000, offer('cartPercent', { percentDiscount: 10, minimumPurchase: '1.000,00' }), []],
    ['10 % capped at 50,00 on 2.000,00', 2000, offer('cartPercent', { percentDiscount: 10, refundLimit: 50 }), [50]],
    ['5 % progressive from 1.000,00 on 1.234,56, rounded to cents', 1234.56, offer('cartProgressiveAmount', progressive([[1000, 5]])), [61.73]],
    ['a progressive below its lowest rule: none', 999.99, offer('cartProgressiveAmount', progressive([[1000, 5]])), []],
  ])('%s', (_, amount, promotion, discounts) => {
    const result = cart(amount, { offers: [promotion] });
    expect([...result.cartOfferPercentDiscounts, ...result.cartOfferAmountDiscounts].map((entry) => entry.discountAmount)).toEqual(discounts);
  });

  it('a 500,00 coupon on a 100,00 cart takes 100,00 and the order totals 0,00', () => {
    const result = cart(100, { coupons: [coupon('cartAmount', { amountDiscount: '500,00' })] });
    expect(result.cartCouponAmountDiscounts[0].discountAmount).toBe(100);
    expect(result).toMatchObject({ amountWithDiscount: 0, total: 0, appliedCouponsAmount: 100 });
  });

  it('a progressive coupon records the rule it applied; offers and coupons keep their own lists', () => {
    const result = cart(2000, {
      offers: [offer('cartAmount', { amountDiscount: 100 })],
      coupons: [coupon('cartProgressiveAmount', progressive([[500, 5], [1500, 10]]))],
    });
    expect(result.cartOfferAmountDiscounts.map((entry) => entry.discountAmount)).toEqual([100]);
    expect(result.cartCouponPercentDiscounts[0]).toMatchObject({ discountAmount: 200, applicableRule: { greaterThan: 1500, percentDiscount: 10 } });
    expect(result).toMatchObject({ appliedOffersAmount: 100, appliedCouponsAmount: 200, amountWithDiscount: 1700 });
  });

  it('counts the listed variants after the line promotions, and drops an entry that no longer applies', () => {
    const listed = offer('cartPercent', { percentDiscount: 10, minimumPurchase: 150 }, { offers_variants: [{ variantId: 'v1' }] });
    const lines = [countedLine(100, 3), countedLine(1000, 1, { variantId: 'v2' })];
    const first = run(lines, [nxm(3, 2), listed]);
    expect(first.cartOfferPercentDiscounts[0].discountAmount).toBe(20);

    const smaller = recalculateOrder({ ...order({ appliedOffers: [listed] }), ...first, orderItems: [countedLine(100, 1)] });
    expect(smaller.cartOfferPercentDiscounts).toEqual([]);
  });
});
