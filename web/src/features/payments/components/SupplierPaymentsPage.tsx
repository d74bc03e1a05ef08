// "/compras/pagos": the payments made to suppliers.

import { PaymentsList } from './PaymentsList';

export function SupplierPaymentsPage() {
  return <PaymentsList flow="supplier" />;
}
