// The page's configuration: service roots and fixed master-data ids. Each is a
// build setting (VITE_*, read by Vite when the page is built) whose default is
// the back office's production value. `make run` and the tests build the page
// with the roots of the fake back office instead (web/.env.fake-backoffice).

import { productionRoots } from './service-defaults';

const env = import.meta.env;

// Test builds let an end-to-end run point every service at its own fake back
// office (started on a free port), so runs never share one.
export const testServiceRootKey = 'quor:e2e-service-root';
const testServiceRoot = env.VITE_E2E_HARNESS === '1' ? readTestServiceRoot() : undefined;

function readTestServiceRoot(): string | undefined {
  try {
    return globalThis.localStorage?.getItem(testServiceRootKey) || undefined;
  } catch {
    return undefined;
  }
}

function setting(value: string | undefined, fallback: string): string {
  const text = value?.trim();
  return text ? text : fallback;
}

/** A service root without its trailing slashes, so paths can be appended. */
function serviceRoot(value: string | undefined, fallback: string, testPath = ''): string {
  if (testServiceRoot) return `${testServiceRoot.replace(/\/+$/, '')}${testPath}`;
  return setting(value, fallback).replace(/\/+$/, '');
}

/** BFF service: sign-in, current user, reservations, warehouses, bulk uploads. */
export const bffRoot = serviceRoot(env.VITE_BFF_URL, productionRoots.VITE_BFF_URL);

/** Core service endpoint, and the base of `coreApiClient` and `corePaths`. */
export const coreRoot = serviceRoot(env.VITE_CORE_URL, productionRoots.VITE_CORE_URL);
export const coreApiRoot = `${coreRoot}/zelv-core/api/v1`;

/** Back-office service: GraphQL proxy, messaging and the credential-free API. */
export const backOfficeRoot = serviceRoot(env.VITE_BACKOFFICE_URL, productionRoots.VITE_BACKOFFICE_URL);
export const graphqlUrl = `${backOfficeRoot}/api/hproxy`;
export const messagingRoot = `${backOfficeRoot}/api/messaging`;
export const markAllReadUrl = `${messagingRoot}/notifications/mark-all-as-read`;
export const notificationSocketRoot = `${messagingRoot}/ws`;
/** Credential-free API (`fetch_veltrum_public`); its paths begin "/v1/". */
export const publicApiRoot = `${backOfficeRoot}/api`;

/** Assistant service: chat, conversations, bulk analysis. */
export const assistantRoot = serviceRoot(env.VITE_ASSISTANT_URL, productionRoots.VITE_ASSISTANT_URL);

/** Public root of the image store, where uploaded paths are served. */
export const imageStoreRoot = serviceRoot(env.VITE_IMAGE_STORE_URL, productionRoots.VITE_IMAGE_STORE_URL, '/images');
/**
 * Google Maps JavaScript API with Places (the address search). Test builds
 * load the fake back office's stand-in from the same root as every service.
 */
export const mapsScriptUrl = serviceRoot(env.VITE_MAPS_SCRIPT_URL, productionRoots.VITE_MAPS_SCRIPT_URL, '/maps/api/js');
export const mapsApiKey = setting(env.VITE_MAPS_API_KEY, '');
export const storefrontDomain = setting(env.VITE_STOREFRONT_DOMAIN, 'quor.store');
/** Each store template's demo storefront ("Ver demo"). */
export const templateDemoUrls: Readonly<Record<string, string>> = Object.fromEntries(
  ['minimal', 'bold', 'classic', 'boutique', 'fresh'].map((id) => [id, setting(env[`VITE_DEMO_STORE_${id.toUpperCase()}`], `https://demo-${id}.${storefrontDomain}`)]),
);
/** The maker's web site: the home screen's banner and the OAuth start pages. */
export const webSiteUrl = setting(env.VITE_QUOR_WEB_SITE_URL, 'https://quor.com.ar');
export const bookingSiteRoot = serviceRoot(env.VITE_BOOKING_SITE_URL, 'https://reservas.quor.com.ar');

/** Origins that may receive the user's credentials from the page itself. */
export const credentialOrigins: readonly string[] = [bffRoot, coreRoot, backOfficeRoot, assistantRoot].map(
  (root) => new URL(root).origin,
);

// Back-office master-data ids that the page treats specially.
export const chequeCheckoutFeeMdId = setting(env.VITE_CHEQUE_CHECKOUT_FEE_MD_ID, 'sCVbcgYBHRjCN8');
export const inStoreShippingMethodId = setting(env.VITE_IN_STORE_SHIPPING_METHOD_ID, 'sgx60NO1i2nygN');
export const deliveredShippingMethodId = setting(env.VITE_DELIVERED_SHIPPING_METHOD_ID, '4dEfM64vQ4RqPZ');
export const electronicInvoiceCheckoutFeeMdIds: readonly string[] = setting(
  env.VITE_ELECTRONIC_INVOICE_CHECKOUT_FEE_MD_IDS,
  'TYp1Td0BNzcP1N,2rtzr1y8uaPGuO,idntgj0sfSQxk8,v3BZ85C1DB647F,xaLO7UlGZLgnIq,LBKPJgCR7hinOz,69cOMX8FIg0HJv,JoZRlZdvvZ4DKU',
)
  .split(',')
  .map((id) => id.trim())
  .filter(Boolean);
export const defaultProductTypeId = setting(env.VITE_DEFAULT_PRODUCT_TYPE_ID, 'cl70hf4ql000hkwxt2cuggccf');
