import { failingFields, requiredFieldsText } from './required-fields';

describe('required fields', () => {
  it('names each failing field by its label, nested and listed ones by their own key', () => {
    const errors = {
      name: { type: 'too_small', message: 'Este campo es requerido', ref: {} },
      address: [undefined, { postalCode: { message: 'Debe agregar un Código Postal' } }],
      phones: { root: { message: 'x' } },
      custom: { message: 'Otro' },
    };
    expect(failingFields(errors).map((field) => [field.path, field.label, field.message])).toEqual([
      ['name', 'Nombre', 'Este campo es requerido'],
      ['address.1.postalCode', 'Código Postal', 'Debe agregar un Código Postal'],
      ['phones.root', 'root', 'x'],
      ['custom', 'custom', 'Otro'],
    ]);
  });

  it.each([
    [1, '1 campo requerido'],
    [3, '3 campos requeridos'],
  ])('%i → %s', (count, text) => {
    expect(requiredFieldsText(count)).toBe(text);
  });
});
