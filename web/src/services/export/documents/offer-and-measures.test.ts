import { itemOfferDescription } from './offer-description';
import { convertMeasure, parsePackageSize } from './measures';

describe('offer rows', () => {
  const line = { quantity: 10, priceWithDiscount: 100, finalPrice: 1000 };
  test.each([
    ['NxM, flat', { discountType: 'productNxM', configuration: { unitToBuy: 3, unitToPay: 2 } }, 'Lleva 3 y paga 2'],
    ['NxM, wrapped', { discountType: 'productNxM', configuration: { productNXMConfig: { unitToBuy: 2, unitToPay: 1 } } }, 'Lleva 2 y paga 1'],
    ['progressive: the highest rule reached', { discountType: 'productProgressiveQuantity', configuration: { rules: [{ greaterThan: 5, percentDiscount: 10 }, { greaterThan: 8, percentDiscount: 15 }, { greaterThan: 20, percentDiscount: 30 }] } }, '-15%'],
    ['progressive: no rule reached', { discountType: 'productProgressiveQuantity', configuration: { rules: [{ greaterThan: 50, percentDiscount: 10 }] } }, '---'],
    ['progressive: capped', { discountType: 'productProgressiveQuantity', configuration: { refundLimit: 50, rules: [{ greaterThan: 1, percentDiscount: 10 }] } }, '-$ 50,00'],
    ['unit percent', { discountType: 'productUnityPercent', configuration: { percentDiscount: 20, minimumPurchase: 500 } }, '-20%'],
    ['unit percent: capped', { discountType: 'productUnityPercent', configuration: { percentDiscount: 20, refundLimit: 100 } }, '-$ 100,00'],
    ['unit percent: under the minimum', { discountType: 'productUnityPercent', configuration: { minimumPurchase: 5000, discount: 30 } }, '-$ 30,00'],
  ])('%s', (_, offer, description) => {
    expect(itemOfferDescription(line, offer)).toEqual({ description });
  });

  // A stored percentage can be the text a number field handed over, with a decimal point.
  test.each([
    ['unit percent', { discountType: 'productUnityPercent', configuration: { percentDiscount: '2.5', refundLimit: 100 } }, '-2.5%'],
    ['unit percent, comma', { discountType: 'productUnityPercent', configuration: { percentDiscount: '2,5', refundLimit: 100 } }, '-2.5%'],
    ['progressive rule', { discountType: 'productProgressiveQuantity', configuration: { refundLimit: 100, rules: [{ greaterThan: 1, percentDiscount: '7.5' }] } }, '-7.5%'],
    ['progressive rule, capped', { discountType: 'productProgressiveQuantity', configuration: { refundLimit: 50, rules: [{ greaterThan: 1, percentDiscount: '7.5' }] } }, '-$ 50,00'],
  ])('a percentage stored as text: %s', (_, offer, description) => {
    expect(itemOfferDescription(line, offer)).toEqual({ description });
  });

  test('other kinds give nothing', () => {
    expect(itemOfferDescription(line, { discountType: 'cartPercent', configuration: {} })).toBeUndefined();
  });
});

describe('package sizes and measures', () => {
  test.each([
    ['Café 500g', { valor: 500, unidad: 'g' }],
    ['Bolsa 1,5kg', { valor: 1.5, unidad: 'kg' }],
    ['Pack 500G', { valor: 500, unidad: 'G' }],
    ['Sin tamaño', { valor: null, unidad: null }],
  ])('%s', (text, size) => {
    expect(parsePackageSize(text, ['kg', 'g'])).toEqual(size);
  });

  test('units', () => {
    expect(convertMeasure(500, 'g')).toEqual({ gramos: 500, kilos: 0.5, toneladas: 0.0005 });
    expect(convertMeasure(2, 'kg')).toMatchObject({ kilos: 2 });
    expect(convertMeasure(500, 'ml')).toMatchObject({ lts: 0.5 });
    expect(convertMeasure(150, 'cm')).toMatchObject({ m: 1.5 });
    expect(convertMeasure(1, 'G')).toBeNull();
    expect(convertMeasure(1, 'u')).toBeNull();
  });
});
