// What the cheque-cancel dialog says: titles, the question, the notices.

import type { ConfirmNotice, SelectionPlan } from '@/domain/treasury/cheque-cancel';
import { formatMoney, parseApiAmount } from '@/lib/format/money';
import type { ChequeParty, TreasuryCheque } from '@/services/treasury/cheque-register';

export const money = (cents: number) => formatMoney(cents / 100);
export const personName = (party: ChequeParty | null | undefined) => [party?.name, party?.lastName].filter(Boolean).join(' ') || 'el cliente';

export function selectionTitle(plan: SelectionPlan): string {
  if (plan.collection && plan.payment) return 'Desasignar del cobro y pago a proveedores';
  return plan.collection ? 'Seleccionar órdenes a desasignar' : 'Seleccionar pagos a desasignar';
}

export function confirmQuestion(cheque: TreasuryCheque): string {
  const client = personName(cheque.rel_deposit?.rel_buyer ?? cheque.rel_order?.rel_buyer);
  const supplier = cheque.rel_disbursement?.rel_supplier?.name ?? 'el proveedor';
  const hasDeposit = Boolean(cheque.depositId || cheque.rel_deposit);
  const hasPayment = Boolean(cheque.disbursementId || cheque.rel_disbursement);
  const whose =
    hasDeposit && hasPayment
      ? ` recibido de ${client} y pagado a ${supplier}`
      : hasDeposit
        ? ` de ${client}`
        : hasPayment
          ? ` pagado a ${supplier}`
          : cheque.expenseId || cheque.rel_expense
            ? ` del gasto ${cheque.rel_expense?.type ?? ''}`.trimEnd()
            : cheque.orderId
              ? ` de la orden ${cheque.orderId}`
              : '';
  return `¿Estás seguro de que deseas cancelar el cheque número ${cheque.checkNumber} por ${formatMoney(parseApiAmount(cheque.amount))}${whose}? Esta acción no se puede deshacer.`;
}

/** The notices that say the cheque can go at once. */
export const plainNotices: Partial<Record<ConfirmNotice, string>> = {
  'collection-no-rounds': 'Este cobro no tiene asignaciones, se puede cancelar directamente.',
  'payment-no-rounds': 'Este pago a proveedores no tiene asignaciones de pagos, se puede cancelar directamente.',
  covered: 'Los otros métodos de pago cubren todas las asignaciones, se puede cancelar directamente.',
  expense: 'Este cheque de gasto se puede cancelar directamente sin afectar otras asignaciones.',
  order: 'Este cheque de orden se puede cancelar directamente sin afectar otras asignaciones.',
};

export type CompleteNoticeTexts = { title: string; lines: string[]; consequences: string[] };

/** The warning when the cheque was the only method of its payment, with the amount it leaves owed. */
export function completeNotice(side: 'collection' | 'payment', assigned: string): CompleteNoticeTexts {
  return side === 'collection'
    ? {
        title: 'Atención: Desasignación completa del cobro',
        lines: [
          'Este cheque es el ÚNICO método de pago en este cobro.',
          `Al cancelarlo, TODO el cobro será desasignado completamente de las órdenes/deudas asociadas, generando una deuda total de ${assigned} para el cliente.`,
        ],
        consequences: ['El cobro completo será desasignado y cancelado automáticamente', 'Las órdenes volverán a tener saldo pendiente total', `Se generará una deuda del cliente por ${assigned}`, 'El cliente deberá realizar un nuevo pago'],
      }
    : {
        title: '⚠️ Atención: Desasignación completa del pago a proveedores',
        lines: [
          'Este cheque es el ÚNICO método de pago en este pago a proveedores.',
          `Al cancelarlo, TODO el pago a proveedores será desasignado completamente de las compras asociadas, generando una deuda total de ${assigned} pendiente al proveedor.`,
        ],
        consequences: ['El pago a proveedores completo será desasignado automáticamente', 'Las compras volverán a tener saldo pendiente total', `Se generará una deuda al proveedor por ${assigned}`, 'Se deberá realizar un nuevo pago al proveedor'],
      };
}
