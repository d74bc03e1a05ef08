// The registration form of a supplier payment or a collection: its checks and
// when "Crear pago" / "Crear cobro" may be pressed.

import { format } from 'date-fns';
import { z } from 'zod';
import type { ChequeInfo, PaymentMethodEntry } from '@/domain/sales/order-state';
import { chequesMatchLine, linesCoverAmount } from '@/domain/treasury/payment-lines';
import { dayTextError } from '@/lib/format/dates';
import { parseMoney, toCents } from '@/lib/format/money';
import { requiredFieldLabels } from '@/ui/form-pieces/required-fields';
import type { FlowKind } from './payment-flows';

export type PaymentFormValues = {
  counterpartId: string;
  buyerType: string;
  warehouseId: string;
  amount: string;
  /** "yyyy-MM-dd", or "" for today. */
  date: string;
  observations: string;
  paymentMethods: PaymentMethodEntry[];
};

export const emptyPaymentForm: PaymentFormValues = { counterpartId: '', buyerType: '', warehouseId: '', amount: '', date: '', observations: '', paymentMethods: [] };

export const todayText = (now: Date = new Date()) => format(now, 'yyyy-MM-dd');

/** "required" alone let −500,00 through: a payment must be above 0. */
export function paymentFormSchema(flow: FlowKind, now: () => Date = () => new Date()) {
  return z.object({
    counterpartId: z.string().min(1, flow === 'supplier' ? 'Debes seleccionar un proveedor' : 'Este campo es requerido'),
    buyerType: flow === 'client' ? z.string().min(1, 'Este campo es requerido') : z.string(),
    warehouseId: z.string().min(1, 'Debes seleccionar un local'),
    amount: z
      .string()
      .refine((text) => text.trim() !== '', 'Este campo es requerido')
      .refine((text) => text.trim() === '' || toCents(parseMoney(text)) > 0, 'El monto debe ser mayor a 0'),
    // What was typed and is no day, and past days, are refused as payment dates.
    date: z.string().superRefine((day, ctx) => {
      const unreadable = dayTextError(day);
      if (unreadable) ctx.addIssue({ code: 'custom', message: unreadable });
      else if (day && day < todayText(now())) ctx.addIssue({ code: 'custom', message: 'La fecha no puede ser anterior a hoy' });
    }),
    observations: z.string(),
    paymentMethods: z.array(z.custom<PaymentMethodEntry>()).min(1, 'Debes elegir un método de pago'),
  });
}

export const paymentFieldLabels = (flow: FlowKind): Record<string, string> => ({
  ...requiredFieldLabels,
  counterpartId: flow === 'supplier' ? 'Proveedor' : 'Nombre de Cliente',
  date: 'Fecha',
  paymentMethods: 'Métodos de Pago',
});

/** "Crear pago" waits for a clean form whose lines add up to the amount and whose cheque line its cheques cover, to the cent. */
export function mayCreatePayment(values: Pick<PaymentFormValues, 'counterpartId' | 'warehouseId' | 'amount' | 'paymentMethods'>, cheques: readonly ChequeInfo[], hasFieldErrors: boolean): boolean {
  if (hasFieldErrors || !values.counterpartId || !values.warehouseId) return false;
  return linesCoverAmount(values.amount, values.paymentMethods) && chequesMatchLine(values.paymentMethods, cheques);
}
