// What tells a supplier payment from a collection on the screens: their
// names, routes, keys, statuses and the links of what their allocations paid.

import { formatDay, formatDayMonthTime } from '@/lib/format/dates';
import type { BadgeVariant } from '@/ui/badge';
import { destinations } from '@/lib/destinations';

export type FlowKind = 'supplier' | 'client';

type StatusLabel = { list: string; detail: string; variant: BadgeVariant };

export const statusLabels: Record<FlowKind, Record<string, StatusLabel>> = {
  supplier: {
    pending: { list: 'Pendiente', detail: 'Pendiente', variant: 'warning' },
    allocated: { list: 'Asignado', detail: 'Asignado', variant: 'info-outline' },
    completed: { list: 'Completado', detail: 'Completado', variant: 'success-outline' },
    canceled: { list: 'Cancelado', detail: 'Cancelada', variant: 'destructive-outline' },
  },
  client: {
    pending: { list: 'Pendiente', detail: 'Pendiente', variant: 'warning' },
    allocated: { list: 'Alocado', detail: 'Alocado', variant: 'info-outline' },
    completed: { list: 'Completada', detail: 'Completado', variant: 'success-outline' },
    cancelled: { list: 'Cancelada', detail: 'Cancelada', variant: 'destructive-outline' },
  },
};

export function statusLabel(flow: FlowKind, status: string | null | undefined): StatusLabel {
  return statusLabels[flow][status ?? ''] ?? { list: status ?? '---', detail: status ?? '---', variant: 'outline' };
}

/** The statuses the drawer offers: the values these records carry. */
export const statusChoices = (flow: FlowKind) => Object.entries(statusLabels[flow]).map(([value, label]) => ({ value, label: label.list }));

const id = (value: string) => encodeURIComponent(value);

type Origin = { label: string | null; supplier: (originId: string) => string; client: (originId: string) => string };

const origins: Record<string, Origin> = {
  ORDER: { label: 'Orden', supplier: (value) => `${destinations.ventas.href()}?orderId=${id(value)}`, client: (value) => `${destinations.ventas.href()}?orderId=${id(value)}` },
  DEBT: { label: 'Deuda inicial', supplier: (value) => `${destinations.comprasDeudaInicial.href()}?initialDebtId=${id(value)}`, client: (value) => `${destinations.clientesDeudaInicial.href()}?initialDebtId=${id(value)}` },
  TRANSFER: {
    label: 'Transferencia de mercadería',
    supplier: (value) => `${destinations.inventarioTransferenciaDeMercaderia.href()}?transferId=${id(value)}`,
    client: (value) => `${destinations.inventarioTransferenciaDeMercaderia.href()}?transferId=${id(value)}`,
  },
  CANCELLED_TRANSFER: {
    label: 'Transferencia de mercadería cancelada',
    supplier: (value) => `${destinations.inventarioTransferenciaDeMercaderia.href()}?transferId=${id(value)}`,
    client: (value) => `${destinations.inventarioTransferenciaDeMercaderia.href()}?transferId=${id(value)}`,
  },
  PURCHASE: { label: 'Compra', supplier: (value) => `${destinations.compras.href()}?purchaseId=${id(value)}`, client: () => '/' },
  // "/compras/pagos/{id}" is no route: the list opened on that payment is.
  BULK: { label: 'Modificación', supplier: (value) => `${destinations.comprasPagos.href()}?disbursementId=${id(value)}`, client: () => '/' },
};

/** An allocation's "Origen" label (none for an unknown origin) and the link of its "ID". */
export function originOf(flow: FlowKind, origin: string | null | undefined, originId: string | null | undefined): { label: string | null; link: string } {
  const kind = String(origin ?? '').toUpperCase();
  const entry = origins[kind];
  if (!entry || !originId) return { label: entry?.label ?? null, link: '/' };
  const label = flow === 'client' && kind === 'CANCELLED_TRANSFER' ? 'Transferencia de mercadería Cancelada' : entry.label;
  return { label, link: entry[flow](originId) };
}

/** The single supplier picker of the payment and initial-debt forms. */
export const supplierPickerTexts = { title: 'Seleccionar proveedores', placeholder: 'Buscar por nombre de proveedor...' } as const;

/** "Cheque Nº: {n}" opens the cheques list on that number. */
export const chequeLink = (checkNumber: string) => `${destinations.cajaCheques.href()}?checkNumber=${encodeURIComponent(checkNumber)}`;

export const flowTexts = {
  supplier: {
    listTitle: 'Pagos a proveedores',
    listPath: destinations.comprasPagos.href(),
    addPath: destinations.comprasPagosAgregar.href(),
    listKey: destinations.comprasPagos.href(),
    idColumn: 'ID del pago',
    idSearch: 'Buscar un pago por ID...',
    add: 'Agregar pago',
    emptyTitle: 'No hay pagos a proveedores',
    emptyText: 'Registra los pagos realizados a tus proveedores',
    emptyAction: 'Registrar pago',
    readFailure: 'Ocurrió un error al traer las compras. Por favor, intente más tarde.',
    cancelledNotice: 'Este pago a proveedores ha sido cancelado. No es posible asignar montos o editar el mismo.',
    originalAmount: 'Monto original pagado:',
    dateLabel: 'Fecha del pago:',
    roundsTitle: 'Asignaciones del pago',
    cancel: 'Cancelar pago',
    cancelQuestion: '¿Estás seguro de que querés cancelar este pago a proveedores?',
    cancelExplanation: 'Las asignaciones de este pago serán canceladas y las compras volverán a tener saldo pendiente.',
    cancelled: { title: 'Pago cancelado', description: 'El pago a proveedores ha sido cancelada correctamente!' },
    cancelFailure: 'Ocurrió un error al cancelar el pago a proveedores. Por favor, intente nuevamente.',
    roundExplanation: 'Los montos de las asignaciones volverán a estar disponibles en el pago para ser asignados nuevamente.',
  },
  client: {
    listTitle: 'Cobranzas',
    listPath: destinations.cobros.href(),
    addPath: destinations.cobrosAgregar.href(),
    listKey: destinations.cobros.key,
    idColumn: 'ID del cobro',
    idSearch: 'Buscar un pago por ID...',
    add: 'Agregar cobro',
    emptyTitle: 'No hay cobros registrados',
    emptyText: 'Registra los cobros realizados a tus clientes',
    emptyAction: 'Registrar cobro',
    readFailure: 'Ocurrió un error al traer los cobros. Por favor, intente más tarde.',
    cancelledNotice: 'Este cobro ha sido cancelado. No es posible asignar montos o editar el mismo.',
    originalAmount: 'Monto orignal cobrado:',
    dateLabel: 'Fecha del cobro:',
    roundsTitle: 'Asignaciones del cobro',
    cancel: 'Cancelar cobro',
    cancelQuestion: '¿Estás seguro de que querés cancelar este cobro?',
    cancelExplanation: 'Las asignaciones de este cobro serán canceladas y las ventas o deudas iniciales volverán a tener saldo pendiente.',
    cancelled: { title: 'Cobranza cancelada', description: 'La cobranza ha sido cancelada correctamente!' },
    cancelFailure: 'Ocurrió un error al cancelar la cobranza. Por favor, intente nuevamente.',
    roundExplanation: 'Los montos de las asignaciones volverán a estar disponibles en el cobro para ser asignados nuevamente.',
  },
} as const;

type Dated = { createdAt: string; disbursementDate?: string | null; depositDate?: string | null };

/** A payment's date in the detail: the day it was dated with, as that day; else the moment it was registered. */
export function paymentDateText(payment: Dated): string {
  const day = payment.disbursementDate ?? payment.depositDate;
  return day ? formatDay(day) : formatDayMonthTime(payment.createdAt);
}

/** The list's "Fecha" column, one format for every row: the day a payment was dated with (its local midnight), else the moment it was registered. */
export function paymentListDateText(payment: Dated): string {
  return formatDayMonthTime(payment.disbursementDate ?? payment.depositDate ?? payment.createdAt);
}
