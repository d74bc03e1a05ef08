import { chooseConnectedAccount } from './choose-account';
import { oauthStartParams, oauthStartUrl, waitingDescription } from './oauth-start';

describe('the OAuth start address', () => {
  it('carries business, provider and time as Base64 JSON in "params"', () => {
    const params = oauthStartParams('b-ñ1', 'mercadolibre', 1700000000000);
    const decoded = new TextDecoder().decode(Uint8Array.from(atob(params), (c) => c.charCodeAt(0)));
    expect(JSON.parse(decoded)).toEqual({ business_id: 'b-ñ1', provider: 'mercadolibre', timestamp: 1700000000000 });
    const url = new URL(oauthStartUrl('https://quor.com.ar', 'mercadolibre', params));
    expect(url.pathname).toBe('/integrations/mercadolibre');
    expect(url.searchParams.get('params')).toBe(params);
  });

  it('names the provider it waits for', () => {
    expect(waitingDescription('mercadopago')).toBe('Esperando autorización de Mercado Pago...');
    expect(waitingDescription('mercadolibre')).toBe('Esperando autorización de Mercado Libre...');
  });
});

describe('chooseConnectedAccount', () => {
  const older = { userId: 1, connectedAt: '2026-01-01T10:00:00Z' };
  const newer = { userId: 2, connectedAt: '2026-03-01T10:00:00Z' };
  it.each([
    ['no accounts', [], { user_id: '1' }, undefined],
    ['the wanted user id', [older, newer], { user_id: '1' }, older],
    ['the latest when the id is unknown', [older, newer], { user_id: '99' }, newer],
    ['the latest when the id is not a number', [newer, older], { user_id: 'abc' }, newer],
    ['the latest without an id', [older, newer], {}, newer],
  ])('%s', (_name, accounts, params, expected) => {
    expect(chooseConnectedAccount(accounts, params as Record<string, string>)).toBe(expected);
  });
});
