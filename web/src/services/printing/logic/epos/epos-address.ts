// Where an ePOS-Print request may go: an IP address or a host name and a TCP
// port, nothing that could turn the URL into another one.

const IPV4 = /^(25[0-5]|2[0-4]\d|1\d\d|[1-9]?\d)(\.(25[0-5]|2[0-4]\d|1\d\d|[1-9]?\d)){3}$/;
const HOST_LABEL = /^[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?$/;
const IPV6_CHARS = /^[0-9A-Fa-f:.]+$/;

function isHostName(host: string): boolean {
  if (host.length > 253) return false;
  const labels = host.split('.');
  // A last label of digits only is a mistyped IPv4 address, not a name.
  if (/^\d+$/.test(labels[labels.length - 1])) return false;
  return labels.every((label) => HOST_LABEL.test(label));
}

function isIpv6(address: string): boolean {
  if (!address.includes(':') || !IPV6_CHARS.test(address)) return false;
  try {
    return new URL(`http://[${address}]/`).hostname.length > 2;
  } catch {
    return false;
  }
}

/** The host as it goes into a URL, or null when it is neither an address nor a name. */
export function eposUrlHost(host: string): string | null {
  if (IPV4.test(host)) return host;
  const bare = host.startsWith('[') && host.endsWith(']') ? host.slice(1, -1) : host;
  if (isIpv6(bare)) return `[${bare}]`;
  return isHostName(host) ? host : null;
}

export function isValidEposPort(port: number): boolean {
  return Number.isInteger(port) && port >= 1 && port <= 65535;
}

export function eposServiceUrl(host: string, port: number): string | null {
  const urlHost = eposUrlHost(host);
  if (urlHost === null || !isValidEposPort(port)) return null;
  return `http://${urlHost}:${port}/cgi-bin/epos/service.cgi`;
}
