import { describe, expect, it } from 'vitest';
import type { PaymentSetup } from '@/services/ecommerce/store-types';
import { disabledConfig, enabledConfig, paymentView } from './payments';

const pos = { id: 'pos-1', name: 'Caja 1', mpPosId: 'mp-pos-1' };
const full: PaymentSetup = { providers: [{ provider: 'mercadopago', pos, store: { name: 'Sucursal', mpStoreId: 'mp-st' }, account: { alias: 'Principal', mpUserId: 42 } }] };
const connected = [{ provider: 'mercadopago', status: 'connected', accounts: [{ mpUserId: 42, status: 'connected' }] }];
const on = { ecommerceWarehouseId: 'wh', mercadopagoConfig: { enabled: true, mpUserId: 42, posId: 'pos-1' } };

describe('payment tab', () => {
  it('asks for a register when the shop has none, and for a shop without one', () => {
    expect(paymentView({ ...on, ecommerceWarehouseId: null }, full, connected).face).toBe('no-shop');
    expect(paymentView(on, { providers: [] }, connected).face).toBe('no-pos');
    expect(paymentView(on, { providers: [{ provider: 'other', pos }] }, connected).face).toBe('no-pos');
  });

  it.each([
    ['healthy', on, full, connected, { drift: false, stale: false, warning: null, update: false }],
    ['a register without account', { ...on, mercadopagoConfig: { enabled: false } }, { providers: [{ provider: 'mercadopago', pos, store: { name: 'S' }, account: null }] }, connected, { drift: true, stale: false, warning: null, update: false }],
    ['another register', { ...on, mercadopagoConfig: { ...on.mercadopagoConfig, posId: 'pos-old' } }, full, connected, { drift: false, stale: true, warning: '⚠ La caja o cuenta del depósito cambió desde la última vez que activaste pagos', update: true }],
    ['a revoked account', on, full, [{ provider: 'mercadopago', status: 'connected', accounts: [{ mpUserId: 42, status: 'revoked' }] }], { drift: false, stale: false, warning: '⚠ La cuenta MP fue revocada', update: false }],
    ['an account no longer connected', on, full, [], { drift: false, stale: false, warning: '⚠ La cuenta MP que cobra a este storefront ya no está conectada', update: false }],
  ])('%s', (_case, store, setup, integrations, expected) => {
    const view = paymentView(store, setup as PaymentSetup, integrations);
    if (view.face !== 'pos') throw new Error('expected the register face');
    expect({ drift: view.drift, stale: view.stale, warning: view.warning, update: view.updateText !== null }).toEqual(expected);
  });

  it('names the account it charges to and builds the saved configs', () => {
    const view = paymentView(on, full, connected);
    expect(view.face === 'pos' && view.chargesText).toBe('Cobra a la cuenta Principal (mpUserId 42) vía caja Caja 1. Esa info viaja al checkout para que Veltrum genere la preference contra esta cuenta.');
    expect(enabledConfig(full.providers[0])).toEqual({ enabled: true, mpUserId: 42, posId: 'pos-1', mpPosId: 'mp-pos-1', mpStoreId: 'mp-st' });
    expect(disabledConfig(on.mercadopagoConfig)).toEqual({ enabled: false, mpUserId: 42, posId: 'pos-1' });
  });
});
