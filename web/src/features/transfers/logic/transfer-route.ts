import { destinations } from '@/lib/destinations';

// The transfers' route, its permission key, and the breadcrumbs its screens share.

export const transfersPath = destinations.inventarioTransferenciaDeMercaderia.href();

export const transferCrumbs = [
  { name: 'Home', path: '/' },
  { name: 'Inventario', path: destinations.inventario.href() },
  { name: 'Transferencias de mercadería', path: transfersPath },
];
