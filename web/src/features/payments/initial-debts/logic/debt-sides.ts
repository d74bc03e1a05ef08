import { destinations } from '@/lib/destinations';

// What the initial-debt screens say and where they lead, for a client's debt
// (owed to the business) and a supplier's (owed by it).

export type DebtSide = 'client' | 'supplier';

type SideTexts = {
  section: { name: string; path: string };
  listPath: string;
  addPath: string;
  /** The route whose rights decide who may add a debt. */
  accessPath: string;
  title: string;
  addText: string;
  failureTitle?: string;
  failure: string;
  emptyTitle: string;
  emptyText: string;
  addSubtitle: string;
};

export const debtSides: Record<DebtSide, SideTexts> = {
  client: {
    section: { name: 'Clientes', path: destinations.clientes.href() },
    listPath: destinations.clientesDeudaInicial.href(),
    addPath: destinations.clientesDeudaInicialAgregar.href(),
    accessPath: destinations.clientesDeudaInicial.href(),
    title: 'Deuda Inicial',
    addText: 'Agregar',
    failure: 'Ocurrió un error al traer las deudas iniciales! Por favor, intente más tarde.',
    emptyTitle: 'No hay deuda inicial',
    emptyText: 'Registra la deuda inicial de tus clientes',
    addSubtitle: 'para un cliente.',
  },
  supplier: {
    section: { name: 'Compras', path: destinations.compras.href() },
    listPath: destinations.comprasDeudaInicial.href(),
    addPath: destinations.comprasDeudaInicialAgregar.href(),
    accessPath: destinations.comprasDeudaInicial.key,
    title: 'Deuda inicial con proveedores',
    addText: 'Agregar deuda inicial',
    failureTitle: 'Error',
    failure: 'Ocurrió un error al traer las deudas iniciales con los proveedores. Por favor, intente más tarde.',
    emptyTitle: 'No hay deuda inicial con proveedores',
    emptyText: 'Registra la deuda inicial con tus proveedores',
    addSubtitle: 'con un proveedor.',
  },
};

/** Home › section › "Deuda inicial" (› "Agregar"). */
export function debtCrumbs(side: DebtSide, adding: boolean) {
  const texts = debtSides[side];
  const crumbs = [{ name: 'Home', path: '/' }, texts.section, { name: 'Deuda inicial', path: texts.listPath }];
  return adding ? [...crumbs, { name: 'Agregar', path: texts.addPath }] : crumbs;
}
