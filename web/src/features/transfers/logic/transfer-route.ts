// The transfers' route, its permission key, and the breadcrumbs its screens share.

export const transfersPath = '/inventario/transferencia-de-mercaderia';

export const transferCrumbs = [
  { name: 'Home', path: '/' },
  { name: 'Inventario', path: '/inventario' },
  { name: 'Transferencias de mercadería', path: transfersPath },
];
