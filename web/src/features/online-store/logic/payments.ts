// What the payment tab shows for a store: whether its shop has a Mercado Pago
// register, whether that register still points at a branch and an account,
// the health of the account the store charges to, and whether the store's
// stored register or account has drifted from the shop's current one.

import type { MercadoPagoConfig, OnlineStore, PaymentSetup } from '@/services/ecommerce/store-types';

export type BusinessIntegration = { provider?: string; status?: string; accounts?: { mpUserId?: number | string; status?: string }[]; warehouses?: { warehouseId?: string }[] };
type Provider = PaymentSetup['providers'][number];

export type PaymentView =
  | { face: 'no-shop' }
  | { face: 'no-pos' }
  | {
      face: 'pos';
      setup: Provider;
      /** The register exists but its branch or account is gone: no switch. */
      drift: boolean;
      enabled: boolean;
      health: 'healthy' | 'not-found' | 'revoked' | 'expired' | null;
      stale: boolean;
      warning: string | null;
      chargesText: string | null;
      /** The text of a stale store that can be brought up to date ("Actualizar"), else null. */
      updateText: string | null;
      reconnect: boolean;
    };

const aliasOf = (alias: string | null | undefined) => alias || '—';

function accountHealth(config: MercadoPagoConfig, integrations: readonly BusinessIntegration[]): 'healthy' | 'not-found' | 'revoked' | 'expired' {
  const mercadoPago = integrations.find((entry) => entry.provider === 'mercadopago');
  const account = mercadoPago?.status === 'connected' ? mercadoPago.accounts?.find((entry) => String(entry.mpUserId) === String(config.mpUserId)) : undefined;
  if (!account) return 'not-found';
  if (account.status === 'connected') return 'healthy';
  if (account.status === 'revoked') return 'revoked';
  if (account.status === 'expired') return 'expired';
  return 'not-found';
}

const warnings = {
  'not-found': '⚠ La cuenta MP que cobra a este storefront ya no está conectada',
  revoked: '⚠ La cuenta MP fue revocada',
  expired: '⚠ El token de la cuenta MP expiró',
  stale: '⚠ La caja o cuenta del depósito cambió desde la última vez que activaste pagos',
};

export function paymentView(store: Pick<OnlineStore, 'ecommerceWarehouseId' | 'mercadopagoConfig'>, setup: PaymentSetup | undefined, integrations: readonly BusinessIntegration[]): PaymentView {
  if (!store.ecommerceWarehouseId) return { face: 'no-shop' };
  const provider = setup?.providers.find((entry) => entry.provider === 'mercadopago');
  if (!provider?.pos) return { face: 'no-pos' };
  const drift = !provider.store || !provider.account;
  const config = store.mercadopagoConfig ?? { enabled: false };
  const enabled = Boolean(config.enabled);
  const health = enabled && config.mpUserId != null ? accountHealth(config, integrations) : null;
  const stale = enabled && (config.posId !== provider.pos.id || (provider.account != null && config.mpUserId != null && String(config.mpUserId) !== String(provider.account.mpUserId)));
  const unhealthy = health !== null && health !== 'healthy';
  const warning = unhealthy ? warnings[health] : stale ? warnings.stale : null;
  const account = provider.account;
  const accountPart = (id: number | null | undefined) => (id != null ? ` (mpUserId ${id})` : '');
  const chargesText =
    enabled && account ? `Cobra a la cuenta ${aliasOf(account.alias)}${accountPart(account.mpUserId)} vía caja ${provider.pos.name}. Esa info viaja al checkout para que Veltrum genere la preference contra esta cuenta.` : null;
  const canUpdate = stale && !drift && Boolean(account);
  const updateText = canUpdate
    ? `El depósito ahora cobra a ${aliasOf(account!.alias)}${accountPart(account!.mpUserId)} vía caja ${provider.pos.name}. Actualizá para que el checkout use esa cuenta.`
    : null;
  return { face: 'pos', setup: provider, drift, enabled, health, stale, warning, chargesText, updateText, reconnect: warning !== null && !canUpdate };
}

/** The config saved when payments are switched on (or brought up to date) with the shop's current register. */
export function enabledConfig(setup: Provider): MercadoPagoConfig {
  return {
    enabled: true,
    mpUserId: setup.account?.mpUserId ?? null,
    posId: setup.pos?.id ?? null,
    mpPosId: setup.pos?.mpPosId ?? null,
    mpStoreId: setup.store?.mpStoreId ?? null,
  };
}

export function disabledConfig(stored: MercadoPagoConfig | null | undefined): MercadoPagoConfig {
  return { ...(stored ?? {}), enabled: false };
}
