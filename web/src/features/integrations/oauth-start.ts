// How a Mercado Libre connection starts: the web site's integrations page
// receives {business_id, provider, timestamp} as Base64 JSON and runs the
// provider's OAuth in the user's browser, which comes back as a quor:// link.

export type OAuthProvider = 'mercadolibre' | 'mercadopago' | (string & {});

function utf8Base64(text: string): string {
  let binary = '';
  for (const byte of new TextEncoder().encode(text)) binary += String.fromCharCode(byte);
  return btoa(binary);
}

export function oauthStartParams(businessId: string, provider: OAuthProvider, now: number): string {
  return utf8Base64(JSON.stringify({ business_id: businessId, provider, timestamp: now }));
}

export function oauthStartUrl(siteUrl: string, provider: OAuthProvider, params: string): string {
  const url = new URL(`/integrations/${encodeURIComponent(provider)}`, siteUrl);
  url.searchParams.set('params', params);
  return url.toString();
}

export function waitingDescription(provider: OAuthProvider): string {
  return provider === 'mercadopago'
    ? 'Esperando autorización de Mercado Pago...'
    : 'Esperando autorización de Mercado Libre...';
}
