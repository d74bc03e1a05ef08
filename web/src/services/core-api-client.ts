// The core service, reached from the page itself. Every request reads the
// credentials from the settings store at the time it is made; an expired
// access token is renewed through the shared renewal and the request sent once more.

import { coreApiRoot, credentialOrigins } from '@/lib/config';
import { errorText } from '@/lib/errors/error-text';
import { readSettingText } from '@/platform/settings-store';
import { answerFailure, saysFailure } from './answer-failure';
import { renewalCount, renewedToken } from './session/token-renewal';
import { isSignInRequest, signInPage } from './session/sign-in-page';
import { invoke } from '@/platform/bridge';
import { CommandFailure, commandFailure } from '@/platform/command-failure';
import type { CommandEnvelope } from '@/platform/invoke-command';
import { HttpClient, HttpError, resolveUrl, type Exchange, type HttpRequestConfig, type HttpResponse } from './http-client';

export const corePaths = {
  brands: '/supplier/brands',
  categories: '/catalog/categories',
  products: '/catalog/products',
  suppliers: '/supplier/suppliers',
  warehouses: '/inventory/warehouses',
  inventories: '/inventory/inventories',
  inventoriesBulk: '/inventory/inventories/bulk',
  looseProducts: '/inventory/loose-products',
  pricing: '/pricing',
  lists: '/pricing/price-list',
  plans: '/pricing/price-plan',
  plansWholesaler: '/pricing/price-wholesaler-plan',
  checkoutFees: '/pricing/checkout-fees',
  orders: '/order/orders',
  collections: '/collection/collections',
  payables: '/disbursement/payables',
  deposits: '/collection/deposits',
  initialDebt: '/collection/initial-debt',
  expenses: '/treasury/expenses',
  purchases: '/purchase/purchases',
  initialPurchases: '/purchase/initial-debt',
  disbursements: '/disbursement/disbursements',
  reservables: '/reservation/reservables',
  services: '/reservation/services',
  reservations: '/reservation/reservations',
  availabilitySlots: '/reservation/availability-slots',
  availabilityExceptions: '/reservation/availability-exceptions',
  cancellationPolicies: '/reservation/cancellation-policies',
  bookings: '/reservation/bookings',
  stockOrder: '/purchase/stock-order',
  coupons: '/coupon/coupons',
  offers: '/offer/offers',
  boards: '/boards',
  b2bOrders: '/big-supplier/orders',
} as const;


/** Credentials go only to the configured service origins, never to an absolute URL elsewhere. */
export function mayCarryCredentials(url: string, baseURL: string = coreApiRoot): boolean {
  try {
    return credentialOrigins.includes(new URL(resolveUrl(baseURL, url)).origin);
  } catch {
    return false;
  }
}

async function withCredentials(config: HttpRequestConfig): Promise<HttpRequestConfig> {
  if (!mayCarryCredentials(config.url)) return config;
  const renewalsSeen = renewalCount();
  const [token, businessId] = await Promise.all([readSettingText('token'), readSettingText('businessId')]);
  const headers = { ...config.headers };
  if (token) headers.Authorization = `Bearer ${token}`;
  if (businessId) headers.businessId = businessId;
  return { ...config, headers, renewalsSeen };
}

function withUserMessage(error: HttpError): HttpError {
  error.userMessage = errorText(error);
  error.originalError = error.response ? error.response.data : error.message;
  return error;
}

async function onCoreFailure(error: HttpError, client: HttpClient): Promise<HttpResponse> {
  const config = error.config;
  if (error.status === 401 && !isSignInRequest(config.url) && !config.retried && mayCarryCredentials(config.url)) {
    let accessToken: string | undefined;
    try {
      accessToken = await renewedToken(config.renewalsSeen ?? renewalCount());
    } catch (renewalError) {
      // Refused, the credentials are gone; without an answer they stay, and the call fails with why.
      if (!(renewalError instanceof CommandFailure)) signInPage.load();
      throw renewalError;
    }
    if (accessToken) {
      // Sent once more; a second 401 is passed on rather than renewing again.
      const retry = { ...config, retried: true, headers: { ...config.headers, Authorization: `Bearer ${accessToken}` } };
      try {
        return await client.send(retry);
      } catch (retryError) {
        throw withUserMessage(retryError instanceof HttpError ? retryError : new HttpError(String(retryError), retry));
      }
    }
  }
  throw withUserMessage(error);
}

/**
 * A PUT or DELETE goes through the native client: when a kept connection dies
 * after the request went out, the window's own HTTP stack sends those two
 * again on a fresh connection (they are idempotent by the book), so a save
 * the back office already had would be made twice and reported as done. The
 * native client never sends a write again. POST and PATCH the window never
 * sends again, and forms upload through fetch.
 */
const nativeExchange: Exchange = async ({ method, url, headers, body }) => {
  const envelope = await invoke<CommandEnvelope<{ status?: unknown; body?: unknown }>>('http_exchange', { method, url, headers, body: body ?? null });
  if (envelope?.error) throw commandFailure(envelope.error);
  const answer = envelope?.result?.data;
  if (typeof answer?.status !== 'number') throw new Error('http_exchange answered without a status');
  return { status: answer.status, data: answer.body === '' || answer.body === undefined ? null : answer.body };
};

export const coreApiClient = new HttpClient({
  baseURL: coreApiRoot,
  headers: { 'Content-Type': 'application/json' },
  prepare: withCredentials,
  reportsFailure: saysFailure,
  exchange: { methods: ['PUT', 'DELETE'], send: nativeExchange },
  onError: onCoreFailure,
});

export function useCoreApi(): HttpClient {
  return coreApiClient;
}

/** A 2xx core answer that says it failed counts as a failure (the client already rejects one). */
export function unlessFailure<T>(data: T, message = 'Backend reported failure'): T {
  if (answerFailure(data)) {
    // The body goes with the error, so the screens can name its errorCode.
    throw Object.assign(new Error(message), { originalError: data });
  }
  return data;
}
