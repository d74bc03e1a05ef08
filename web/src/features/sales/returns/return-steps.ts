// The return stepper: which steps there are, what each needs before
// "Siguiente", and the four payment warnings of "Resumen".

import { formatMoney, toCents } from '@/lib/format/money';
import type { ReturnFigures } from './return-values';
import { refundedTotal, type RefundEntry } from './refund-entries';
import type { ReverseType } from './return-store';
import { destinations } from '@/lib/destinations';

export type ReturnStep = 'Productos' | 'Reemplazo' | 'Resumen' | 'Fiscal' | 'Confirmar';

type InvoiceRecord = { invoicePath?: string | null; invoiceHistory?: readonly { invoicePath?: string | null }[] | null };

/** An invoice was issued: the order or one of its history entries has a document. */
export const isInvoiced = (order: InvoiceRecord) => Boolean(order.invoicePath) || (order.invoiceHistory ?? []).some((entry) => Boolean(entry.invoicePath));

/** The confirmation's "Nota de credito" row: the order went to invoicing at all. */
export const showsCreditNoteRow = (order: InvoiceRecord) => Boolean(order.invoicePath) || (order.invoiceHistory ?? []).length > 0;

export function returnSteps(isExchange: boolean, invoiced: boolean): ReturnStep[] {
  return ['Productos', ...(isExchange ? (['Reemplazo'] as const) : []), 'Resumen', ...(invoiced ? (['Fiscal'] as const) : []), 'Confirmar'];
}

export type ReturnPlan = {
  /** "Tipo de devolucion" is offered: a return, or an exchange that gives money back. */
  offersReverseType: boolean;
  /** What is sent and where the page lands: an exchange without money back is a "refund" of nothing. */
  reverseType: ReverseType;
  refundLinesNeeded: boolean;
  differenceLinesNeeded: boolean;
};

export function returnPlan(isExchange: boolean, reverseType: ReverseType, figures: ReturnFigures): ReturnPlan {
  const offersReverseType = !isExchange || figures.differenceCents < 0;
  const effective = offersReverseType ? reverseType : 'refund';
  return {
    offersReverseType,
    reverseType: effective,
    refundLinesNeeded: offersReverseType && effective === 'refund',
    differenceLinesNeeded: isExchange && figures.differenceCents > 0,
  };
}

const money = (cents: number) => formatMoney(cents / 100);

export type ReturnWarning = { text: string; destructive: boolean };

export function returnWarnings(
  plan: ReturnPlan,
  figures: ReturnFigures,
  refundLines: readonly RefundEntry[],
  differenceLines: readonly RefundEntry[],
): ReturnWarning[] {
  const warnings: ReturnWarning[] = [];
  if (plan.refundLinesNeeded) {
    if (refundLines.length === 0) warnings.push({ text: 'Selecciona al menos un metodo de pago para la devolucion.', destructive: false });
    else if (toCents(refundedTotal(refundLines)) < figures.refundCents) {
      warnings.push({ text: `El monto total de los metodos de pago no cubre el valor de la devolucion (${money(figures.refundCents)}).`, destructive: false });
    }
  }
  if (plan.differenceLinesNeeded) {
    if (differenceLines.length === 0) {
      warnings.push({ text: `El cliente debe pagar la diferencia de ${money(figures.differenceCents)}. Selecciona un metodo de pago.`, destructive: true });
    } else if (toCents(refundedTotal(differenceLines)) < figures.differenceCents) {
      warnings.push({ text: `El monto total de los metodos de pago no cubre la diferencia (${money(figures.differenceCents)}).`, destructive: false });
    }
  }
  return warnings;
}

/** The sentence under "Diferencia". */
export function differenceSentence(differenceCents: number): string {
  if (differenceCents > 0) return `El cliente debe abonar ${money(differenceCents)}.`;
  if (differenceCents < 0) return `Se devuelven ${money(-differenceCents)} al cliente.`;
  return 'Cambio sin diferencia de precio.';
}

/** Where the page goes after the return was taken: a credit note is a coupon. */
export const landingAfterReturn = (reverseType: ReverseType) => (reverseType === 'creditnote' ? destinations.cupones.href() : destinations.ventas.href());

/** The confirmation's "Tipo". */
export const operationType = (isExchange: boolean, reverseType: ReverseType) =>
  isExchange ? 'Cambio de producto' : reverseType === 'creditnote' ? 'Nota de credito (cupon)' : 'Devolucion de dinero';
