// "/cobros": the money collected from clients.

import { PaymentsList } from './PaymentsList';

export function CollectionsPage() {
  return <PaymentsList flow="client" />;
}
