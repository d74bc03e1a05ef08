import { describe, expect, it } from 'vitest';
import { createShopBody, editShopBody, shopFormMissing, shopMatches, shopSchema, shopFormValues } from './shop-form';

const address = { street: 'Thames', streetNumber: '1650', postalCode: 'C1414', city: 'CABA', state: 'Buenos Aires', country: 'Argentina', uf: '' };

describe('the shop form', () => {
  it.each([
    [{ name: '', phone: '', address }, 'Este campo es requerido', undefined],
    [{ name: 'Norte', phone: '', address: { ...address, street: '' } }, 'La dirección es obligatoria', 'La dirección es requerida'],
    [{ name: 'Norte', phone: '', address: { ...address, postalCode: ' ' } }, 'El código postal es obligatorio', 'El código postal es requerido'],
  ])('refuses %o', (values, message, footer) => {
    const result = shopSchema.safeParse(values);
    expect(result.success).toBe(false);
    expect(result.error?.issues[0].message).toBe(message);
    expect(shopFormMissing(values)).toBe(footer);
  });

  it('sends the address only with a street and keeps the online store flag on an edit', () => {
    expect(createShopBody({ name: ' Norte ', phone: '', address: { ...address, street: '' } }, 'biz')).toEqual({ name: 'Norte', phone: '', businessId: 'biz' });
    const stored = { id: 'wh-1', name: 'Norte', isEcommerceActive: true, address };
    expect(editShopBody(shopFormValues(stored), stored)).toEqual({ id: 'wh-1', name: 'Norte', phone: '', address, isEcommerceActive: true });
  });

  it('finds a shop by name, telephone or address text', () => {
    const shop = { id: 'wh-1', name: 'Local Centro', phone: '11 4321', address };
    expect(['centro', '4321', 'thames', 'c1414'].every((text) => shopMatches(shop, text))).toBe(true);
    expect(shopMatches(shop, 'palermo')).toBe(false);
  });
});
