import { describe, expect, it } from 'vitest';
import { assignedWarehouseIds, shopAddressLines, shopAddressText } from './warehouses';

describe('shop addresses', () => {
  it.each([
    [{ street: 'Thames', streetNumber: '1650', city: 'CABA', state: 'Buenos Aires' }, ['Thames 1650', 'CABA, Buenos Aires'], 'Thames 1650, CABA'],
    [{ street: 'Mitre', streetNumber: null, city: null, state: null }, ['Mitre', ''], 'Mitre'],
    ['Córdoba 1020, Rosario', ['Córdoba 1020, Rosario', ''], 'Córdoba 1020, Rosario'],
    [{ street: '', streetNumber: '', city: '', state: '' }, undefined, ''],
    [null, undefined, ''],
  ])('%o', (address, lines, text) => {
    expect(shopAddressLines(address)).toEqual(lines);
    expect(shopAddressText(address)).toBe(text);
  });

  it('limits someone who is not an owner to the assigned shops', () => {
    expect(assignedWarehouseIds({ type: 'owner', assignedWarehouses: ['a'] })).toBeUndefined();
    expect(assignedWarehouseIds({ type: 'employee', assignedWarehouses: ['a', { id: 'b' }] })).toEqual(['a', 'b']);
    expect(assignedWarehouseIds({ type: 'employee' })).toEqual([]);
  });
});
