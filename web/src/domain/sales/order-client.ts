// What choosing a client puts into a sales order: its link's type and the
// fiscal data the invoicing starts from. The wizard, the quick sale and the
// reservations' hand-over share it.

import { buyerTypeOf, fullName, type Buyer } from '@/services/people/buyer';
import type { BuyerTaxInfo } from './order-state';
import type { OrderClient } from './order-store';

/** No address chosen yet. */
export const noAddressChosen = -1;
export const noInvoiceType = -1;

type ClientRecord = Pick<Buyer, 'id' | 'name' | 'lastName' | 'identificationType' | 'identificationNumber' | 'taxCondition'> &
  Partial<Pick<Buyer, 'buyer_businesses' | 'buyers_addresses' | 'isDefault'>> & { buyerType?: string | null };

export function clientTaxInfo(client: ClientRecord): BuyerTaxInfo {
  return {
    fullName: fullName(client),
    identificationType: client.identificationType ?? '',
    identificationNumber: client.identificationNumber ?? '',
    taxCondition: client.taxCondition || 'CONSUMIDOR_FINAL',
    address: noAddressChosen,
    addresses: client.buyers_addresses ?? [],
    invoiceType: noInvoiceType,
  };
}

/** The client as the order store takes it; a reservation's buyer may carry its type itself. */
export function orderClient(client: ClientRecord): OrderClient {
  const buyerType = client.buyer_businesses?.length ? buyerTypeOf({ buyer_businesses: client.buyer_businesses }) : client.buyerType === 'wholesaler' ? 'wholesaler' : 'retail';
  return { ...client, id: client.id, buyerType, isDefault: !!client.isDefault };
}
