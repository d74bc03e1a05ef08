// Step "Método de pago": the shared payment block over the wizard's order.

import { useCheckoutFees } from '@/services/pricing/pricing-reads';
import { useOrderPaymentBlock } from '@/services/sales/use-order-payment-block';
import { PaymentBlock } from '@/ui/payments/PaymentBlock';
import { useWizardOrder } from '../hooks/wizard-order';

export function PaymentStep() {
  const fees = useCheckoutFees({ hasPagination: false });
  const props = useOrderPaymentBlock(useWizardOrder, { items: fees.items, loading: fees.query.isLoading, error: fees.query.isError });
  return <PaymentBlock {...props} />;
}
