// "/compras/pagos/agregar": a payment to a supplier.

import { PaymentFormPage } from './PaymentFormPage';

export function AddSupplierPaymentPage() {
  return <PaymentFormPage flow="supplier" />;
}
