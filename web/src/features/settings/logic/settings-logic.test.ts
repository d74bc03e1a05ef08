import { businessBody, businessDefaults, businessSchema, emptyAddress } from './business';
import { needsCurrentPassword, profileBody, profileSchema } from './profile';

const loaded = { type: 'owner', name: 'Laura', lastName: 'Giménez', email: 'demo@quor.com.ar' };
const values = { name: 'Laura', lastName: 'Giménez', email: 'demo@quor.com.ar', newPassword: '', repeatPassword: '' };

describe('the profile', () => {
  it.each([
    ['only the last name', { lastName: ' Gómez ' }, {}, { type: 'owner', lastName: 'Gómez' }, false],
    ['a new e-mail', { email: 'laura@quor.com.ar' }, { oldPassword: ' actual1 ' }, { type: 'owner', email: 'laura@quor.com.ar', oldPassword: 'actual1' }, true],
    ['a new password', { newPassword: 'nueva1234', repeatPassword: 'nueva1234' }, { oldPassword: 'actual1' }, { type: 'owner', newPassword: 'nueva1234', oldPassword: 'actual1' }, true],
    ['a new avatar only', {}, { avatar: 'biz/user/a.png' }, { type: 'owner', avatar: 'biz/user/a.png' }, false],
  ])('%s', (_name, change, extra, body, asks) => {
    const typed = { ...values, ...change };
    expect(needsCurrentPassword(typed, loaded)).toBe(asks);
    expect(profileBody(typed, loaded, extra)).toEqual(body);
  });

  it.each([
    [{ email: 'no-es-mail' }, 'El email no es válido'],
    [{ newPassword: 'corta', repeatPassword: 'corta' }, 'La contraseña debe tener al menos 8 caracteres'],
    [{ newPassword: 'nueva1234', repeatPassword: 'otra12345' }, 'Las contraseñas no coinciden'],
  ])('refuses %j', (change, message) => {
    const result = profileSchema.safeParse({ ...values, ...change });
    expect(result.success).toBe(false);
    expect(result.error?.issues.map((issue) => issue.message)).toEqual([message]);
  });
});

describe('the business', () => {
  const typed = { name: 'Almacén Don Pepe', legalName: '', businessEmail: '', phone: '', address: emptyAddress };

  it('with only a postal code asks for the other five address parts', () => {
    const result = businessSchema.safeParse({ ...typed, address: { ...emptyAddress, postalCode: '1414' } });
    expect(result.error?.issues.map((issue) => issue.message)).toEqual([
      'La calle es requerida',
      'El número es requerido',
      'La ciudad es requerida',
      'La provincia es requerida',
      'El país es requerido',
    ]);
  });

  it('needs a name and a readable e-mail', () => {
    const result = businessSchema.safeParse({ ...typed, name: ' ', businessEmail: 'x@' });
    expect(result.error?.issues.map((issue) => issue.message)).toEqual(['El nombre del negocio es requerido', 'El email no es válido']);
  });

  it('keeps loaded values for empty fields and sends the address only with a street', () => {
    const stored = { name: 'Almacén Don Pepe', phone: '11 4444-5555', logo: 'biz/business/logo.png', address: { street: 'Thames' } };
    expect(businessBody({ ...typed, phone: '' }, stored)).toEqual({
      name: 'Almacén Don Pepe',
      logo: 'biz/business/logo.png',
      businessEmail: null,
      legalName: null,
      phone: '11 4444-5555',
    });
    const address = { street: 'Thames', streetNumber: '1650', postalCode: '1414', city: 'CABA', state: 'Buenos Aires', country: 'Argentina', uf: '' };
    expect(businessBody({ ...typed, address }, stored, 'biz/business/new.png')).toMatchObject({ logo: 'biz/business/new.png', address });
    expect(businessDefaults(stored).address.street).toBe('Thames');
  });
});
