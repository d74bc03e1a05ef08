import { describe, expect, it } from 'vitest';
import { addBrandsText, addedBrandsText, editNameError, selectedText, submitNameError, toggleMasterBrand, typingNameError } from './brand-rules';
import type { MasterBrand } from '@/services/catalog/master-brands';

const master = (id: string): MasterBrand => ({ id, name: id, imgUrl: null, industryId: 'ind' });
const brands = [
  { id: 'b1', name: 'Arcor', deleted: false },
  { id: 'b2', name: 'Molinos', deleted: true },
];

describe('master-data brands', () => {
  it('leaves a brand chosen twice unselected', () => {
    const once = toggleMasterBrand([], master('md-arcor'));
    expect(toggleMasterBrand(toggleMasterBrand(once, master('md-bagley')), master('md-arcor')).map((brand) => brand.id)).toEqual(['md-bagley']);
  });

  it.each([
    [1, '1 seleccionada', 'Agregar 1 marca', 'Se han agregado 1 marca'],
    [2, '2 seleccionadas', 'Agregar 2 marcas', 'Se han agregado 2 marcas'],
  ])('counts %i brand(s)', (count, selected, button, toast) => {
    expect([selectedText(count), addBrandsText(count), addedBrandsText(count)]).toEqual([selected, button, toast]);
  });
});

describe('the brand name checks', () => {
  it.each([
    ['arcor', 'Ya existe un elemento con este nombre'],
    [' ARCOR ', 'Ya existe un elemento con este nombre'],
    ['molinos', undefined],
    ['Havanna', undefined],
  ])('while typing %j shows %j', (name, error) => {
    expect(typingNameError(name, brands)).toBe(error);
  });

  it('stops a submit only on an exactly equal name, and an edit keeps the brand its own name', () => {
    expect(submitNameError('Arcor', brands)).toBe('Ya existe una marca con este nombre');
    expect(submitNameError('arcor', brands)).toBeUndefined();
    expect(editNameError('Arcor', brands, 'b1')).toBeUndefined();
    expect(editNameError('Arcor', brands, 'b3')).toBe('Ya existe un elemento con este nombre');
  });
});
