// Status words and kinds shared by the screens: values are the back office's,
// labels are what the page shows.

export type BadgeVariant = 'default' | 'secondary' | 'destructive' | 'success' | 'warning' | 'info' | 'outline';

export type Option<V extends string | number = string> = { value: V; label: string };

export const taxConditions: readonly Option<number>[] = [
  { value: 1, label: 'IVA Responsable Inscripto' },
  { value: 2, label: 'Monotributo' },
  { value: 3, label: 'IVA Exento' },
  { value: 4, label: 'Consumidor Final' },
];
export const taxConditionCodes = { 1: 'RESPONSABLE_INSCRIPTO', 2: 'MONOTRIBUTO', 3: 'EXENTO', 4: 'CONSUMIDOR_FINAL' } as const;

export const identificationTypes: readonly Option<number>[] = [
  { value: 1, label: 'DNI' },
  { value: 2, label: 'Cuit' },
  { value: 3, label: 'Cuil' },
  { value: 4, label: 'Pasaporte' },
];
export const identificationTypeCodes = { 1: 'dni', 2: 'cuit', 3: 'cuil', 4: 'passport' } as const;

export const buyerTypes: readonly Option<number>[] = [
  { value: 1, label: 'Minorista' },
  { value: 2, label: 'Mayorista' },
];
export const buyerTypeCodes = { 1: 'retail', 2: 'wholesaler' } as const;

type Badge = { label: string; variant: BadgeVariant };

/** Each label with the badge colour of its value. */
function badgesOf(labels: Readonly<Record<string, string>>, variants: Readonly<Record<string, BadgeVariant>>): Readonly<Record<string, Badge>> {
  return Object.fromEntries(Object.entries(labels).map(([value, label]) => [value, { label, variant: variants[value] ?? 'secondary' }]));
}

export const salesChannels = ['pos', 'ecommerce'] as const;

/** Sales order channels; the order filters offer only the first two. */
export const salesChannelLabels: Readonly<Record<string, string>> = { pos: 'POS', ecommerce: 'E-commerce', b2b_big_supplier: 'B2B' };

/** A channel the page does not know is shown as it comes. */
export function salesChannelLabel(channel: string | null | undefined): string {
  if (!channel) return '';
  return Object.hasOwn(salesChannelLabels, channel) ? salesChannelLabels[channel] : channel;
}

/** Payment status as the order filters name it. */
export const orderPaymentStatusLabels = {
  pending: 'Pendiente',
  'partially-paid': 'Parcialmente pago',
  paid: 'Pago',
} as const;

/** Payment status in lists and badges. */
export const orderPaymentStatusBadges = badgesOf(
  { paid: 'Pago', pending: 'Pendiente', 'partially-paid': 'Parcial' },
  { paid: 'success', pending: 'warning', 'partially-paid': 'info' },
);

export const orderShippingStatusLabels = {
  pending: 'Pendiente',
  shipped: 'Enviado',
  delivered: 'Entregado',
  returned: 'Devuelto',
  cancelled: 'Cancelado',
} as const;

export const orderShippingStatusBadges = badgesOf(orderShippingStatusLabels, {
  pending: 'warning',
  shipped: 'info',
  delivered: 'success',
  cancelled: 'destructive',
});

export const salesOrderStatuses = ['requested', 'pending', 'confirmed', 'rejected', 'completed', 'cancelled', 'error'] as const;
export const salesOrderStatusLabels: Readonly<Record<(typeof salesOrderStatuses)[number], string>> = {
  requested: 'Solicitada',
  pending: 'Pendiente',
  confirmed: 'Confirmada',
  rejected: 'Rechazada',
  completed: 'Completada',
  cancelled: 'Cancelada',
  error: 'Error',
};

export const salesOrderStatusBadges = badgesOf(salesOrderStatusLabels, {
  requested: 'info',
  pending: 'warning',
  confirmed: 'info',
  rejected: 'destructive',
  completed: 'success',
  cancelled: 'destructive',
  error: 'destructive',
});

export const purchaseStatuses = ['pending', 'received', 'completed', 'cancelled'] as const;
/** Supplier payments spell "canceled" with one "l", as the back office does. */
export const supplierPaymentStatuses = ['pending', 'received', 'completed', 'canceled', 'allocated'] as const;
export const purchaseRequestStatuses = ['pending', 'sent', 'confirmed', 'completed'] as const;

export const stockOrderStatusLabels = {
  requested: 'Solicitado',
  pending: 'Pendiente',
  rejected: 'Rechazado',
  completed: 'Completado',
} as const;
export const stockOrderStatusLabelsLong = { ...stockOrderStatusLabels, cancelled: 'Cancelado', received: 'Recibido' } as const;


export const b2bOrderStatuses: Readonly<Record<string, { label: string; variant: BadgeVariant }>> = {
  pending_approval: { label: 'Pendiente Aprobación', variant: 'warning' },
  approved: { label: 'Aprobado', variant: 'info' },
  rejected: { label: 'Rechazado', variant: 'destructive' },
  shipped: { label: 'Enviado', variant: 'info' },
  delivered: { label: 'Entregado', variant: 'success' },
  completed: { label: 'Completado', variant: 'success' },
  cancelled: { label: 'Cancelado', variant: 'secondary' },
};

export const chequeKinds = ['e-check', 'paper-check'] as const;
export const chequeIssuers = ['self-issued', 'third-party'] as const;
export const chequeDueStates = ['expired', 'not-expired', 'stale'] as const;
export const chequeCustody = ['in-possession', 'delivered'] as const;

export const depositStatuses = ['pending', 'rejected', 'completed'] as const;
export const initialDebtStatuses = ['pending', 'rejected', 'completed'] as const;
export const initialDebtStatusLabels = { pending: 'Pendiente' } as const;
export const cashDeskStatusFilter = 'open';

export const promotionKinds: readonly Option[] = [
  { value: 'productNxM', label: '2x1, 3x2, etc.' },
  { value: 'productProgressiveQuantity', label: 'Descuento progresivo por cantidad' },
  { value: 'productUnityPercent', label: 'Descuento por unidad' },
  { value: 'cartPercent', label: 'Porcentaje de descuento por el total de la compra' },
  { value: 'cartAmount', label: 'Monto de descuento por el total de la compra' },
  { value: 'cartProgressiveAmount', label: 'Descuento progresivo por total de compra' },
];
export const promotionKindChoices: readonly Option[] = [{ value: '-1', label: 'Selecciona una opción...' }, ...promotionKinds];

export const shippingKinds: readonly { value: string; name: string; description: string }[] = [
  { value: 'home-delivery', name: 'Envío a domicilio', description: 'Recibe tu pedido en casa' },
  { value: 'in-store', name: 'Retiro en local', description: 'Retira tu pedido en nuestra tienda' },
  { value: 'meetup-point', name: 'Retiro en punto de encuentro', description: 'Coordina un punto para retirar' },
];
