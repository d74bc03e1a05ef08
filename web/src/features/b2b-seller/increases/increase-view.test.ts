import { describe, expect, it } from 'vitest';
import { changeNote, changeText, increaseName, itemVariantText } from './increase-view';

describe('an increase as the seller reads it', () => {
  it.each([
    ['percentage', 15, '+15%', 'Se aplicará un +15% sobre costo base y precio mayorista'],
    ['percentage', 12.5, '+12,5%', 'Se aplicará un +12,5% sobre costo base y precio mayorista'],
    ['percentage', -10, '-10%', 'Se aplicará un -10% sobre costo base y precio mayorista'],
    ['fixed', 500, '+$ 500,00', 'Se sumará $ 500,00 a costo base y precio mayorista'],
    ['fixed', 0, '$ 0,00', null],
  ] as const)('a %s change of %d reads %s', (type, value, text, note) => {
    expect(changeText(type, value)).toBe(text);
    expect(changeNote(type, value)).toBe(note);
  });

  it('names an increase and a variant without their texts by the end of their ids', () => {
    expect(increaseName({ id: 'bspu-1234567890', name: '  ' })).toBe('Aumento #567890');
    expect(itemVariantText({ variantId: 'bsp-alfajor-v1', big_supplier_product_variant: null })).toBe('lfajor-v1'.slice(-8));
    expect(itemVariantText({ variantId: 'x', big_supplier_product_variant: { id: 'x', combinationString: 'NONE', sku: null } })).toBe('Variante única');
  });
});
