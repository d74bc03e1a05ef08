// The payment-method form: what choosing a master type fills in, and the
// body the core service takes.

import { formatNumber, NO_FIGURE } from '@/lib/format/numbers';
import { electronicInvoiceCheckoutFeeMdIds } from '@/lib/config';
import { parsePercent } from '@/lib/format/percent';
import type { CheckoutFeeBody } from '@/services/pricing/pricing-calls';
import type { MasterCheckoutFee } from '@/services/pricing/pricing-reads';
import { checkoutFeeIconByType } from '@/ui/payments/CheckoutFeeIcon';
import { textOf } from '@/lib/format/text';

// The icon name stored with a method, by its master type's name (the payment lines draw the same).
export { checkoutFeeIconByType };

export type CheckoutFeeFormValues = {
  checkoutFeeMdId: string;
  name: string;
  /** As typed: "10", "2,5"; empty means no surcharge. */
  rate: string;
  icon: string;
  isElectronic: boolean;
};

export const emptyCheckoutFeeForm: CheckoutFeeFormValues = { checkoutFeeMdId: '', name: '', rate: '', icon: '', isElectronic: false };

/** Choosing a type names the method after it, takes its icon and empties the rate. */
export function chooseMasterType(type: MasterCheckoutFee, electronicIds: readonly string[] = electronicInvoiceCheckoutFeeMdIds): CheckoutFeeFormValues {
  return {
    checkoutFeeMdId: type.id,
    name: textOf(type.name),
    rate: '',
    icon: checkoutFeeIconByType[type.name] ?? type.icon ?? '',
    isElectronic: electronicIds.includes(type.id),
  };
}

/** Name and type are required; a rate, when typed, must read as a percentage of 0 or more. */
export function checkoutFeeProblems(values: CheckoutFeeFormValues): { name?: string; checkoutFeeMdId?: string; rate?: string } {
  const problems: { name?: string; checkoutFeeMdId?: string; rate?: string } = {};
  if (!values.checkoutFeeMdId) problems.checkoutFeeMdId = 'Este campo es requerido';
  if (!values.name.trim()) problems.name = 'Este campo es requerido';
  if (values.rate.trim() && !(parsePercent(values.rate, -1) >= 0)) problems.rate = 'Ingresá un porcentaje válido (0 o más)';
  return problems;
}

/** A method without a typed rate is saved with rate 0. */
export function checkoutFeeBody(values: CheckoutFeeFormValues): CheckoutFeeBody {
  return { name: values.name.trim(), rate: parsePercent(values.rate, 0), icon: values.icon, isElectronic: values.isElectronic, checkoutFeeMdId: values.checkoutFeeMdId };
}

export function surchargeLabel(rate: unknown): string {
  const value = parsePercent(rate, 0);
  const text = formatNumber(value, 2);
  return value === 0 ? 'Sin recargo' : text === NO_FIGURE ? NO_FIGURE : `Recargo del ${text}%`;
}
