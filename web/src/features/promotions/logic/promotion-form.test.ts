import { describe, expect, it } from 'vitest';
import { kindText } from './promotion-texts';
import { chooseKind, emptyPromotionForm, formProblems, formValuesOf, missingValues, promotionBody, usageTexts, type ConfigurationDraft, type PromotionFormValues } from './promotion-form';

const twoVariants = [
  { variantId: 'v-1', label: 'Remera (Rojo)' },
  { variantId: 'v-2', label: 'Remera (Azul)' },
];

const form = (patch: Partial<PromotionFormValues>): PromotionFormValues => ({ ...emptyPromotionForm, name: 'Promo', ...patch });

describe('the promotion body', () => {
  it('a 3x2 on two chosen variants', () => {
    const values = form({ discountType: 'productNxM', configuration: { unitToBuy: '3', unitToPay: '2' }, isAllVariants: false, products: twoVariants });
    expect(promotionBody('coupon', values)).toEqual({
      name: 'Promo', isActive: true, discountType: 'productNxM', isAllVariants: false, isAllBuyer: true,
      configuration: { productNXMConfig: { unitToBuy: 3, unitToPay: 2 } },
      products: [{ originType: 'item', variantId: 'v-1' }, { originType: 'item', variantId: 'v-2' }],
      applyingBuyersIds: null, limitQuantity: 0, deadline: null,
    });
  });

  it.each([
    ['cartPercent', { percentDiscount: '2,5' }, { cartPercentConfig: { percentDiscount: 2.5, refundLimit: 0, minimumPurchase: 0 } }],
    ['cartAmount', { amountDiscount: '1.000,50', minimumPurchase: '5.000' }, { cartAmountConfig: { amountDiscount: 1000.5, minimumPurchase: 5000 } }],
    ['cartProgressiveAmount', { rules: [{ greaterThan: '1.000', percentDiscount: '5' }] }, { cartProgressiveAmountConfig: { rules: [{ greaterThan: 1000, percentDiscount: 5 }], refundLimit: 0 } }],
    ['productUnityPercent', { percentDiscount: '10', refundLimit: '200' }, { productUnityPercentConfig: { percentDiscount: 10, refundLimit: 200, minimumPurchase: 0 } }],
    ['productProgressiveQuantity', { rules: [{ greaterThan: '10', percentDiscount: '10' }] }, { productProgressiveQuantityConfig: { rules: [{ greaterThan: 10, percentDiscount: 10 }], refundLimit: 0 } }],
  ] as const)('%s wraps its configuration under its key', (discountType, configuration, sent) => {
    const body = promotionBody('offer', form({ discountType, configuration: structuredClone(configuration) as ConfigurationDraft, products: twoVariants, isAllVariants: discountType.startsWith('cart') }));
    expect(body.configuration).toEqual(sent);
    if (discountType.startsWith('cart')) expect(body.products).toBeNull();
    expect(body).not.toHaveProperty('isAllBuyer');
    expect(body).not.toHaveProperty('applyingBuyersIds');
  });

  it('a coupon for chosen clients with a deadline and a use limit', () => {
    const values = form({ discountType: 'cartAmount', configuration: { amountDiscount: '500' }, isAllBuyer: false, applyingBuyers: [{ id: 'b-1', name: 'Ana' }], deadline: '2026-06-30', limitQuantity: '5' });
    expect(promotionBody('coupon', values)).toMatchObject({ isAllBuyer: false, applyingBuyersIds: ['b-1'], deadline: '2026-06-30', limitQuantity: 5 });
  });
});

describe('the required values', () => {
  it.each([
    ['-1', null, false, ['Selecciona un tipo de descuento']],
    ['productNxM', { unitToBuy: '3', unitToPay: '2' }, true, []],
    ['productNxM', { unitToBuy: '0', unitToPay: '0' }, true, ['Completa la configuración del descuento 2x1']],
    ['productNxM', { unitToBuy: '3', unitToPay: '4' }, true, ['Completa la configuración del descuento 2x1']],
    ['productNxM', { unitToBuy: '2,5', unitToPay: '1' }, true, ['Completa la configuración del descuento 2x1']],
    ['productNxM', { unitToBuy: '3', unitToPay: '2' }, false, ['Selecciona al menos un producto']],
    ['productProgressiveQuantity', { rules: [{ greaterThan: '10', percentDiscount: '' }] }, true, ['Completa todas las reglas de descuento progresivo por cantidad']],
    ['productUnityPercent', { percentDiscount: '150' }, true, ['Ingresa el porcentaje de descuento por unidad']],
    ['cartPercent', { percentDiscount: '150' }, true, ['Ingresa el porcentaje de descuento en el carrito']],
    ['cartPercent', { percentDiscount: '10', refundLimit: '-5' }, true, ['Ingresa el porcentaje de descuento en el carrito']],
    ['cartAmount', { amountDiscount: '' }, true, ['Ingresa el monto de descuento en el carrito']],
    ['cartAmount', { amountDiscount: '-100' }, true, ['Ingresa el monto de descuento en el carrito']],
    ['cartProgressiveAmount', { rules: [{ greaterThan: '1000', percentDiscount: '101' }] }, true, ['Completa todas las reglas de descuento progresivo por monto']],
  ] as const)('%s %o (all products %s) needs %o', (discountType, configuration, isAllVariants, missing) => {
    expect(missingValues(form({ discountType, configuration: structuredClone(configuration) as ConfigurationDraft | null, isAllVariants }))).toEqual(missing);
  });

  it('a whole use limit of 0 or more and a name', () => {
    expect(formProblems(form({}))).toEqual({});
    expect(Object.keys(formProblems(form({ name: ' ', limitQuantity: '-1' })))).toEqual(['name', 'limitQuantity']);
    expect(formProblems(form({ limitQuantity: '1,5' })).limitQuantity).toBeDefined();
  });

  it('"productNxM" switched to "cartPercent" empties the chosen products', () => {
    const chosen = form({ discountType: 'productNxM', configuration: { unitToBuy: '3', unitToPay: '2' }, isAllVariants: false, products: twoVariants });
    expect(chooseKind(chosen, 'cartPercent')).toMatchObject({ discountType: 'cartPercent', configuration: null, products: [], isAllVariants: true });
    expect(chooseKind(chosen, 'productProgressiveQuantity')).toMatchObject({ configuration: { rules: [{ greaterThan: '', percentDiscount: '' }] }, products: twoVariants });
  });
});

describe('the use limit texts', () => {
  it.each([
    [1, 0, { limit: '1 uso por cupón', available: '1 usos disponibles' }],
    [5, 2, { limit: '5 usos por cupón', available: '3 usos disponibles' }],
    [0, 0, undefined],
    [null, null, undefined],
  ])('limit %j with %j used', (limitQuantity, remainingQuantity, texts) => {
    expect(usageTexts({ limitQuantity, remainingQuantity })).toEqual(texts);
  });
});

describe('the edit form of a stored promotion', () => {
  const stored = (discountType: string, configuration: Record<string, unknown>) =>
    ({ id: 'c-1', name: 'Promo', discountType, configuration, isActive: true, deleted: false, isAllVariants: true, limitQuantity: 0 }) as never;

  // Amounts typed on these screens may be stored as the text typed, which the
  // engine reads the Argentine way; saving the form again must not change them.
  it.each([
    ['cartAmount', { amountDiscount: '1.500,50', minimumPurchase: '1.000' }, { cartAmountConfig: { amountDiscount: 1500.5, minimumPurchase: 1000 } }],
    ['cartAmount', { amountDiscount: 1500.5, minimumPurchase: 1000 }, { cartAmountConfig: { amountDiscount: 1500.5, minimumPurchase: 1000 } }],
    ['cartPercent', { percentDiscount: '10.5', refundLimit: '2.000', minimumPurchase: 0 }, { cartPercentConfig: { percentDiscount: 10.5, refundLimit: 2000, minimumPurchase: 0 } }],
    ['cartPercent', { percentDiscount: 2.5, refundLimit: 250.75, minimumPurchase: '0' }, { cartPercentConfig: { percentDiscount: 2.5, refundLimit: 250.75, minimumPurchase: 0 } }],
    ['cartProgressiveAmount', { rules: [{ greaterThan: '1.000', percentDiscount: '5,5' }], refundLimit: 0 }, { cartProgressiveAmountConfig: { rules: [{ greaterThan: 1000, percentDiscount: 5.5 }], refundLimit: 0 } }],
  ] as const)('%s stored as %o is sent back as %o', (discountType, configuration, sent) => {
    const values = formValuesOf(stored(discountType, configuration));
    expect(missingValues(values)).toEqual([]);
    expect(promotionBody('offer', values).configuration).toEqual(sent);
  });

  // Kinds the page does not know: listed with a plain label, opened without a kind, never sent as they are.
  it.each([['bogoFree'], [''], [null], [7], [{ kind: 'cartAmount' }]])('a stored kind %j', (discountType) => {
    const promotion = stored(discountType as string, { amountDiscount: 100 });
    expect(kindText(promotion)).toBe('Tipo de descuento desconocido');
    const values = formValuesOf(promotion);
    expect(values.discountType).toBe('-1');
    expect(missingValues(values)).toEqual(['Selecciona un tipo de descuento']);
  });
});
