// The page's content security policy, written into "index.html" when the
// page is built: scripts only from the program's own scheme (each named by
// its hash too) and the maps' script root, connections only to the back
// office's services, the image store, the signed file addresses and the maps;
// pictures only from the hosts the records' pictures live on: the image store
// (stored paths), the signed file addresses (the online store's uploads), the
// other hosts a build names (VITE_PICTURE_ORIGINS: Mercado Pago's QR pictures)
// and the maps. A script that got into the page cannot run inline, load code
// from elsewhere or send what it reads to any other address, an image's
// included. Styles may be inline: the UI kit's overlays and charts set their own.

import { productionRoots, serviceSetting, type ServiceSetting } from '../../lib/service-defaults';

export type PolicyInput = {
  /** The build's VITE_* settings. */
  settings: Partial<Record<string, string | undefined>>;
  /** "'sha256-…'" of every script the build wrote. */
  scriptHashes: readonly string[];
};

const connectionRoots = ['VITE_BFF_URL', 'VITE_CORE_URL', 'VITE_BACKOFFICE_URL', 'VITE_ASSISTANT_URL', 'VITE_IMAGE_STORE_URL'] as const;

// Google's Maps script loads its pieces, pictures (the suggestions' logo) and styles from these hosts.
const googleMaps = {
  script: ['https://maps.googleapis.com', 'https://maps.gstatic.com'],
  connect: ['https://maps.googleapis.com', 'https://places.googleapis.com'],
  image: ['https://maps.gstatic.com', 'https://maps.googleapis.com'],
  style: ['https://fonts.googleapis.com'],
  font: ['https://fonts.gstatic.com'],
};

function originOf(address: string): string | undefined {
  try {
    const { origin } = new URL(address);
    return origin === 'null' ? undefined : origin;
  } catch {
    return undefined;
  }
}

/** The socket form of an http(s) origin: the notification socket speaks ws(s) to the back office. */
const socketOrigin = (origin: string) => origin.replace(/^http/, 'ws');

const unique = (sources: readonly (string | undefined)[]) => [...new Set(sources.filter((source): source is string => Boolean(source)))];

export function contentPolicy({ settings, scriptHashes }: PolicyInput): string {
  // Test builds point every service at a fake back office on a free loopback port.
  const testBuild = settings.VITE_E2E_HARNESS === '1';
  const loopback = testBuild ? ['http://127.0.0.1:*'] : [];
  const services = connectionRoots.map((name) => originOf(serviceSetting(settings, name)));
  const origins = (name: ServiceSetting) => serviceSetting(settings, name).split(',').map((entry) => originOf(entry.trim()));
  const signedFiles = origins('VITE_SIGNED_FILE_ORIGINS');
  const imageStore = originOf(serviceSetting(settings, 'VITE_IMAGE_STORE_URL'));
  const mapsOrigin = originOf(serviceSetting(settings, 'VITE_MAPS_SCRIPT_URL'));
  const maps = mapsOrigin === originOf(productionRoots.VITE_MAPS_SCRIPT_URL) ? googleMaps : { script: [mapsOrigin], connect: [mapsOrigin], image: [mapsOrigin], style: [], font: [] };
  const backOffice = originOf(serviceSetting(settings, 'VITE_BACKOFFICE_URL'));
  const directives: [string, (string | undefined)[]][] = [
    ['default-src', ["'self'"]],
    ['script-src', ["'self'", ...scriptHashes, ...maps.script, ...loopback]],
    ['style-src', ["'self'", "'unsafe-inline'", ...maps.style]],
    ['img-src', ["'self'", 'data:', 'blob:', imageStore, ...signedFiles, ...origins('VITE_PICTURE_ORIGINS'), ...maps.image, ...loopback]],
    ['font-src', ["'self'", 'data:', ...maps.font]],
    ['connect-src', ["'self'", ...services, backOffice && socketOrigin(backOffice), ...signedFiles, ...maps.connect, ...loopback, ...(testBuild ? ['ws://127.0.0.1:*'] : [])]],
    ['worker-src', ["'self'", 'blob:']],
    ['object-src', ["'none'"]],
    ['base-uri', ["'self'"]],
    ['form-action', ["'none'"]],
  ];
  return directives.map(([name, sources]) => `${name} ${unique(sources).join(' ')}`).join('; ');
}
