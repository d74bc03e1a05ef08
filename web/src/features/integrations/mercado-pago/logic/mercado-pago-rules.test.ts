import { accountLabel, canCreateBranch, cleanProvince, isTerminalId, type AccountLike } from './mercado-pago-rules';

describe('terminal ids', () => {
  it.each([
    ['INGENICO_MOVE2500__ABC123', true],
    ['PAX_A910__SN1', true],
    ['INGENICOMOVE2500ABC123', false],
    ['INGENICO_MOVE2500_ABC123', false],
    ['__ABC123', false],
    ['INGENICO_MOVE2500__', false],
    ['INGENICO_MOVE2500__ABC_123', false],
    ['', false],
  ])('%s → %s', (text, valid) => {
    expect(isTerminalId(text)).toBe(valid);
  });
});

describe('account labels', () => {
  it.each([
    [{ userId: 7, alias: '  Caja norte ', businessName: 'Almacén' }, 'Caja norte'],
    [{ userId: 7, alias: '   ', businessName: 'Almacén' }, 'Almacén'],
    [{ userId: 7, alias: null, businessName: '' }, 'MP user 7'],
    // Entries the back office sent malformed still get a label.
    [{ userId: 7, alias: 5, businessName: { name: 'x' } }, 'MP user 7'],
    [{ alias: ['a'] }, 'Cuenta desconocida'],
    [{ userId: { id: 7 } }, 'Cuenta desconocida'],
  ])('%j → %s', (account, label) => {
    expect(accountLabel(account as AccountLike)).toBe(label);
  });
});

describe('a new branch', () => {
  it.each([
    ['Provincia de Buenos Aires', 'Buenos Aires'],
    ['provincia de   Santa Fe', 'Santa Fe'],
    ['Córdoba Province', 'Córdoba'],
    ['Mendoza', 'Mendoza'],
  ])('cleans %s', (state, clean) => {
    expect(cleanProvince(state)).toBe(clean);
  });

  const draft = { name: 'Local', street: 'Thames', streetNumber: '1650', city: 'CABA', state: 'Buenos Aires', latitude: -34.58, longitude: -58.43, mpUserId: 123 };
  it.each([
    ['a complete address', draft, true],
    ['latitude 95', { ...draft, latitude: 95 }, false],
    ['longitude -181', { ...draft, longitude: -181 }, false],
    ['no street number', { ...draft, streetNumber: ' ' }, false],
    ['no account', { ...draft, mpUserId: undefined }, false],
  ])('%s', (_name, value, enabled) => {
    expect(canCreateBranch(value)).toBe(enabled);
  });
});
