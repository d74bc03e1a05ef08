// A client of the business (`people_buyers`) as the screens read it, and the
// debt figures made from its relations.

import { apiAmountCents, parseApiAmount, sumMoney } from '@/lib/format/money';
import { personName } from '@/lib/format/text';
import { shapedSelection } from '../graphql/read-selection';

export type BuyerType = 'retail' | 'wholesaler';

export type BuyerBusiness = { id: string; businessId: string; buyerId: string; buyerType: BuyerType; isActive: boolean; createdAt?: string; updatedAt?: string };
export type BuyerAddress = { id: string; buyerId?: string; street: string | null; streetNumber: string | null; postalCode: string | null; city: string | null; state: string | null; country: string | null; countryCode?: string | null; uf?: string | null };
export type BuyerPhone = { id?: string; buyerId?: string; phone: string; default: boolean; createdAt?: string; updatedAt?: string };
export type BuyerDebt = { id: string; remainingAmount: number | string; createdAt: string };
export type BuyerOrder = { id: string; status: string; paymentStatus?: string; currentRemainingAmount: number | string; createdAt: string };
type SumAggregate<K extends string> = { aggregate?: { sum?: Partial<Record<K, number | string | null>> | null } | null } | null;

export type Buyer = {
  id: string;
  name: string;
  lastName: string | null;
  email: string | null;
  avatar: string | null;
  identificationType: string | null;
  identificationNumber: string | null;
  taxCondition: string | null;
  taxId?: string | null;
  isDefault: boolean;
  userId?: string | null;
  createdAt?: string;
  updatedAt?: string;
  lastLogin?: string | null;
  buyer_businesses: BuyerBusiness[];
  buyers_addresses: BuyerAddress[];
  buyers_phones: BuyerPhone[];
  rel_list?: unknown;
  rel_debts?: BuyerDebt[];
  rel_orders?: BuyerOrder[];
  rel_orders_aggregate?: SumAggregate<'currentRemainingAmount'>;
  rel_debts_aggregate?: SumAggregate<'remainingAmount'>;
  rel_user?: { id: string; email: string | null; isActive: boolean; [key: string]: unknown } | null;
};

/** The fields of a client read, with its relations limited to the current business, and its lists and records read as their kind. */
export const buyerSelection = shapedSelection('getBuyers', [
  'avatar',
  'buyer_businesses { businessId buyerId buyerType createdAt isActive id updatedAt }',
  'buyers_addresses { buyerId city country countryCode id postalCode state street streetNumber uf }',
  'buyers_phones { buyerId createdAt default id phone updatedAt }',
  'createdAt',
  'email',
  'id',
  'identificationNumber',
  'identificationType',
  'isDefault',
  'lastLogin',
  'lastName',
  'name',
  'rel_list { id name rate type price_list { id name } }',
  'rel_debts(where: {businessId: {_eq: $businessId}}) { remainingAmount id createdAt }',
  'rel_orders(where: {businessId: {_eq: $businessId}}) { status paymentStatus currentRemainingAmount id createdAt }',
  'rel_orders_aggregate(where: {businessId: {_eq: $businessId}, status: {_neq: "cancelled"}}) { aggregate { sum { currentRemainingAmount } } }',
  'rel_debts_aggregate(where: {businessId: {_eq: $businessId}}) { aggregate { sum { remainingAmount } } }',
  'taxCondition',
  'taxId',
  'updatedAt',
  'userId',
  'rel_user { authProviders createdAt email id isActive isEmailVerified lastName name updatedAt }',
], {
  required: ['id'],
  lists: { buyer_businesses: null, buyers_addresses: null, buyers_phones: null, rel_debts: null, rel_orders: null },
  records: { rel_list: { records: { price_list: {} } }, rel_user: {} },
});

export function fullName(buyer: Pick<Buyer, 'name' | 'lastName'>): string {
  return personName(buyer);
}

/** The client's link with the current business (the list reads only that one). */
export function businessLink(buyer: Pick<Buyer, 'buyer_businesses'>): BuyerBusiness | undefined {
  return buyer.buyer_businesses?.[0];
}

export function buyerTypeOf(buyer: Pick<Buyer, 'buyer_businesses'>): BuyerType {
  return businessLink(buyer)?.buyerType === 'wholesaler' ? 'wholesaler' : 'retail';
}

export function buyerTypeLabel(buyer: Pick<Buyer, 'buyer_businesses' | 'isDefault'>): string {
  if (buyer.isDefault) return 'Cliente mostrador';
  return buyerTypeOf(buyer) === 'wholesaler' ? 'Mayorista' : 'Minorista';
}

export function defaultPhone(buyer: Pick<Buyer, 'buyers_phones'>): string | undefined {
  const phones = buyer.buyers_phones ?? [];
  return (phones.find((entry) => entry.default) ?? phones[0])?.phone;
}

/** "{street} {streetNumber} ({uf}) - {postalCode}, {city}, {state}, {country}", each part only when present. */
export function addressText(address: Partial<BuyerAddress>): string {
  const line = [address.street, address.streetNumber].filter(Boolean).join(' ');
  const head = [line, address.uf ? `(${address.uf})` : ''].filter(Boolean).join(' ');
  const place = [address.city, address.state, address.country].filter(Boolean).join(', ');
  const tail = [address.postalCode, place].filter(Boolean).join(', ');
  return [head, tail].filter(Boolean).join(' - ');
}

export type BuyerDebts = { debtFromOrders: number; debtFromInitialDebts: number; totalDebt: number };

const isSumRecord = (aggregate: unknown) => {
  const sum = (aggregate as { aggregate?: { sum?: unknown } } | null | undefined)?.aggregate?.sum;
  return typeof sum === 'object' && sum !== null && !Array.isArray(sum);
};

/**
 * Whether both debt sums arrived as records (a sum of nothing is a record of
 * nulls): a client without them, cut short or nested the wrong way, owes an
 * amount nobody knows, which is not the same as owing nothing.
 */
export function hasDebtFigures(buyer: Pick<Buyer, 'rel_orders_aggregate' | 'rel_debts_aggregate'>): boolean {
  return isSumRecord(buyer.rel_orders_aggregate) && isSumRecord(buyer.rel_debts_aggregate);
}

/** Debt from orders (not cancelled) and from initial debts, in cents-exact sums. */
export function buyerDebts(buyer: Pick<Buyer, 'rel_orders_aggregate' | 'rel_debts_aggregate'>): BuyerDebts {
  const debtFromOrders = parseApiAmount(buyer.rel_orders_aggregate?.aggregate?.sum?.currentRemainingAmount ?? 0);
  const debtFromInitialDebts = parseApiAmount(buyer.rel_debts_aggregate?.aggregate?.sum?.remainingAmount ?? 0);
  return { debtFromOrders, debtFromInitialDebts, totalDebt: sumMoney([debtFromOrders, debtFromInitialDebts]) };
}

/**
 * Whether `buyerDebts(buyer).totalDebt` is above zero, worked in whole cents:
 * the debtors' lists ask it of every client, and most owe nothing.
 */
export function buyerOwes(buyer: Pick<Buyer, 'rel_orders_aggregate' | 'rel_debts_aggregate'>): boolean {
  return apiAmountCents(buyer.rel_orders_aggregate?.aggregate?.sum?.currentRemainingAmount ?? 0) + apiAmountCents(buyer.rel_debts_aggregate?.aggregate?.sum?.remainingAmount ?? 0) > 0;
}
