import type { Buyer } from './buyer';
import { canSubmitEdit, clientFormDefaults, createClientSchema, creationRequest, editBody, editClientSchema, editValues, taxConditionChoices, taxConditionPreset, type ClientFormValues } from './client-form';

const address = { street: 'Thames', streetNumber: '1650', postalCode: 'C1414', city: 'Buenos Aires', state: 'CABA', country: 'Argentina', uf: 'Piso 1', id: 'a1' };
const values = (over: Partial<ClientFormValues> = {}): ClientFormValues => ({ ...clientFormDefaults, name: 'Rosa', lastName: 'Díaz', address: [address], ...over });
const issues = (result: { success: boolean; error?: { issues: { path: PropertyKey[]; message: string }[] } }) =>
  result.success ? [] : (result.error?.issues ?? []).map((issue) => `${issue.path.join('.')}: ${issue.message}`);

describe('tax condition', () => {
  it.each([
    ['dni', 'CONSUMIDOR_FINAL', ['CONSUMIDOR_FINAL']],
    ['passport', 'CONSUMIDOR_FINAL', ['CONSUMIDOR_FINAL']],
    ['cuit', 'MONOTRIBUTO', ['RESPONSABLE_INSCRIPTO', 'MONOTRIBUTO', 'EXENTO', 'CONSUMIDOR_FINAL']],
    ['cuil', 'MONOTRIBUTO', ['RESPONSABLE_INSCRIPTO', 'MONOTRIBUTO', 'EXENTO', 'CONSUMIDOR_FINAL']],
  ])('%s presets %s and offers %j', (type, preset, choices) => {
    expect(taxConditionPreset(type)).toBe(preset);
    expect(taxConditionChoices(type).map((entry) => entry.value)).toEqual(choices);
  });
});

describe('creating a client', () => {
  it('without store access: "/people/buyers", no password, the e-mail only when typed, phones only when some', () => {
    const plain = creationRequest(values({ password: 'ignored1', identificationNumber: ' 30123456 ' }), 'biz-1', null);
    expect(plain).toEqual({
      path: '/people/buyers',
      body: {
        address: [{ street: 'Thames', streetNumber: '1650', postalCode: 'C1414', city: 'Buenos Aires', state: 'CABA', country: 'Argentina' }],
        avatar: null,
        businessId: 'biz-1',
        buyerType: 'retail',
        identificationNumber: '30123456',
        identificationType: 'dni',
        lastName: 'Díaz',
        name: 'Rosa',
        taxCondition: 'CONSUMIDOR_FINAL',
        type: 'buyer',
      },
    });
    const typed = creationRequest(values({ email: 'rosa@x.com', phones: [{ phone: '11', default: true }], address: [] }), 'biz-1', 'biz-1/buyer/p');
    expect(typed.body).toMatchObject({ email: 'rosa@x.com', phones: [{ default: true, phone: '11' }], address: null, avatar: 'biz-1/buyer/p' });
    expect(typed.body).not.toHaveProperty('password');
  });

  it('with store access: "/auth/local/signup" with e-mail and password', () => {
    const request = creationRequest(values({ enableEcommerceAccess: true, email: 'rosa@x.com', password: 'secreta123' }), 'biz-1', null);
    expect(request.path).toBe('/auth/local/signup');
    expect(request.body).toMatchObject({ email: 'rosa@x.com', password: 'secreta123', type: 'buyer' });
  });

  it.each([
    ['a retail client needs no password nor e-mail', {}, []],
    ['access needs e-mail and 8 characters', { enableEcommerceAccess: true, password: 'corta' }, ['email: Este campo es requerido', 'password: La contraseña debe tener al menos 8 caracteres']],
    ['a wholesaler needs a password', { buyerType: 'wholesaler' as const }, ['password: Este campo es requerido']],
    ['a typed e-mail must be valid', { email: 'rosa@x' }, ['email: El email no es válido']],
    ['at least one address', { address: [] }, ['address: Debe agregar al menos una dirección']],
  ])('%s', (_name, over, expected) => {
    expect(issues(createClientSchema.safeParse(values(over)))).toEqual(expected);
  });
});

describe('editing a client', () => {
  const edit = (over: Partial<ClientFormValues>) => values({ email: 'rosa@x.com', ...over });
  it('a wholesaler edited without password sends none and is not blocked', () => {
    const form = edit({ buyerType: 'wholesaler' });
    expect(issues(editClientSchema('wholesaler').safeParse(form))).toEqual([]);
    expect(canSubmitEdit(form, 'wholesaler')).toBe(true);
    expect(editBody(form, { changed: false, path: null })).not.toHaveProperty('password');
    expect(editBody(form, { changed: false, path: null })).not.toHaveProperty('avatar');
  });

  it('retail → wholesaler asks for 8 characters; a typed password goes only for a wholesaler', () => {
    expect(canSubmitEdit(edit({ buyerType: 'wholesaler' }), 'retail')).toBe(false);
    expect(issues(editClientSchema('retail').safeParse(edit({ buyerType: 'wholesaler' })))).toEqual(['password: Este campo es requerido']);
    expect(issues(editClientSchema('retail').safeParse(edit({ buyerType: 'wholesaler', password: '1234567' })))).toEqual(['password: La contraseña debe tener al menos 8 caracteres']);
    expect(editBody(edit({ buyerType: 'wholesaler', password: 'secreta123' }), { changed: true, path: 'p' })).toMatchObject({ password: 'secreta123', avatar: 'p' });
    expect(editBody(edit({ buyerType: 'retail', password: 'secreta123' }), { changed: false, path: null })).not.toHaveProperty('password');
  });

  it('the e-mail is always required when editing', () => {
    expect(issues(editClientSchema('retail').safeParse(values()))).toEqual(['email: Este campo es requerido']);
  });

  const stored = (identificationType: string | null, taxCondition: string | null): Buyer => ({
    id: 'b1',
    name: 'Rosa',
    lastName: 'Díaz',
    email: 'rosa@x.com',
    avatar: null,
    identificationType,
    identificationNumber: '30712345678',
    taxCondition,
    isDefault: false,
    buyer_businesses: [],
    buyers_addresses: [],
    buyers_phones: [],
  });
  it.each([
    ['cuit', 'RESPONSABLE_INSCRIPTO', 'RESPONSABLE_INSCRIPTO'],
    ['cuit', 'EXENTO', 'EXENTO'],
    ['cuil', 'CONSUMIDOR_FINAL', 'CONSUMIDOR_FINAL'],
    ['cuit', null, 'MONOTRIBUTO'],
    ['cuit', 'DESCONOCIDA', 'MONOTRIBUTO'],
    ['dni', 'CONSUMIDOR_FINAL', 'CONSUMIDOR_FINAL'],
    ['dni', 'RESPONSABLE_INSCRIPTO', 'CONSUMIDOR_FINAL'],
  ])('a client with %s stored as %s opens with %s', (identificationType, taxCondition, expected) => {
    const form = editValues(stored(identificationType, taxCondition));
    expect(form.taxCondition).toBe(expected);
    expect(editBody(form, { changed: false, path: null }).taxCondition).toBe(expected);
  });
});
