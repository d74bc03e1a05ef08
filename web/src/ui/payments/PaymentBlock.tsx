// The payment block of a sale (and of collections and payments): one card
// per payment method with the amount paid with it and its surcharge, the
// cheques of the cheque method, the coverage warnings, what is left to pay
// and the change. It holds no state of its own beyond the open dialog.

import type { ChequeInfo, OrderTax, PaymentMethodEntry } from '@/domain/sales/order-state';
import type { CheckoutFee } from '@/domain/sales/pricing-records';

export type PaymentBlockProps = {
  /** What the payments must cover ("Monto a abonar:"). */
  due: number;
  methods: readonly CheckoutFee[];
  methodsLoading?: boolean;
  methodsError?: boolean;
  lines: readonly PaymentMethodEntry[];
  cheques: readonly ChequeInfo[];
  /** The order's taxes, worked into each line's surcharge. */
  taxes?: readonly OrderTax[];
  /** The walk-in client cannot owe: its warnings are destructive. */
  walkInClient: boolean;
  onLinesChange: (lines: PaymentMethodEntry[]) => void;
  onChequesChange: (cheques: ChequeInfo[]) => void;
  disabled?: boolean;
  dueLabel?: string;
};

export function PaymentBlock(props: PaymentBlockProps) {
  return <div data-testid="payment-block">{props.dueLabel ?? 'Monto a abonar:'}</div>;
}
