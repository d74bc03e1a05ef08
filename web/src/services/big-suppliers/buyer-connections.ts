// The shops connected to (or asking to connect to) a big supplier, as the
// seller's pages list them.

import { queryKeys } from '@/lib/query-keys';
import { coreApiClient, unlessFailure } from '../core-api-client';
import { whereBoth } from '../graphql/query-params';
import { useGraphqlList } from '../graphql/use-graphql-list';

export type ConnectionStatus = 'pending' | 'approved' | 'rejected';

export type BuyerConnection = {
  id: string;
  bigSupplierId: string;
  buyerBusinessId: string;
  localSupplierId: string | null;
  status: ConnectionStatus | string;
  notes: string | null;
  requestedAt: string | null;
  approvedAt: string | null;
  approvedBy: string | null;
  autoAcceptOrders: boolean | null;
  paymentTermsDays: number | null;
  createdAt: string;
  updatedAt: string | null;
  buyer_business: {
    id: string;
    name: string | null;
    legalName: string | null;
    businessEmail: string | null;
    phone: string | null;
    address: unknown;
    taxId: string | null;
    taxCondition: string | null;
    logo: string | null;
  } | null;
};

const fields = [
  'id',
  'bigSupplierId',
  'buyerBusinessId',
  'localSupplierId',
  'status',
  'notes',
  'requestedAt',
  'approvedAt',
  'approvedBy',
  'autoAcceptOrders',
  'paymentTermsDays',
  'createdAt',
  'updatedAt',
  'buyer_business { id name legalName businessEmail phone address taxId taxCondition logo }',
];

export function useBuyerConnections({ bigSupplierId, status, enabled = true }: { bigSupplierId: string | null | undefined; status?: ConnectionStatus; enabled?: boolean }) {
  return useGraphqlList<BuyerConnection>({
    queryKey: queryKeys.buyerConnections,
    extraKey: [bigSupplierId, status ?? 'all'],
    queryName: 'getBuyerConnections',
    tableName: 'big_suppliers_big_supplier_buyer_businesses',
    fields,
    // Read without the business filter: the supplier's id keeps it to its own buyers.
    operators: [
      ...whereBoth('bigSupplierId', '_eq', '$bigSupplierId', bigSupplierId, 'String'),
      ...(status ? whereBoth('status', '_eq', '$status', status, 'String') : []),
      { operator: 'order_by', fieldName: 'createdAt', value: 'desc' },
    ],
    hasBusiness: false,
    hasPagination: true,
    enabled: enabled && Boolean(bigSupplierId),
  });
}

const connectionMovePath = (id: string, move: 'approve' | 'reject') => `/big-supplier/my-connections/${encodeURIComponent(id)}/${move}`;

/** Approves or rejects a shop's request to connect; a rejection may carry a reason. */
export async function moveConnection(id: string, move: 'approve' | 'reject', body: unknown): Promise<unknown> {
  return unlessFailure((await coreApiClient.post(connectionMovePath(id, move), body)).data);
}
