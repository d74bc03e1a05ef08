// "Ver factura" opens the invoice document in the system browser, and only
// from a secure address: an http address is taken only on this machine (the
// test back office). Anything else is never handed to the system.

const loopbackHosts = new Set(['127.0.0.1', 'localhost', '[::1]']);

export function invoiceLink(path: string | null | undefined): string | null {
  if (!path) return null;
  let url: URL;
  try {
    url = new URL(path);
  } catch {
    return null;
  }
  if (url.protocol === 'https:') return url.href;
  if (url.protocol === 'http:' && loopbackHosts.has(url.hostname)) return url.href;
  return null;
}
