// Step "Método de pago": the shared payment block over the wizard's order.

import { useOrderPaymentBlock } from '@/ui/payments/use-order-payment-block';
import { PaymentBlock } from '@/ui/payments/PaymentBlock';
import { useWizardOrder } from '../hooks/wizard-order';

export function PaymentStep() {
  return <PaymentBlock {...useOrderPaymentBlock(useWizardOrder)} />;
}
