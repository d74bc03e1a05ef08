// "/cobros/agregar": money collected from a client.

import { PaymentFormPage } from './PaymentFormPage';

export function AddCollectionPage() {
  return <PaymentFormPage flow="client" />;
}
