// The transfer reads: the list under its filters and the user's visibility,
// and one transfer by id for the dialog, both fresh for a minute.

import { queryKeys } from '@/lib/query-keys';
import { whereBoth } from '@/services/graphql/query-params';
import { useGraphqlList } from '@/services/graphql/use-graphql-list';
import { useGraphqlRows } from '@/services/graphql/use-graphql-rows';
import { shapedSelection } from '@/services/graphql/read-selection';
import { useUser } from '@/services/session/auth-store';
import type { GoodsTransfer } from '../logic/transfer-records';
import { transferOperators, type TransferFilters } from '../logic/transfer-filters';

const supplierEntryFields = 'availableStock businessId createdAt id inventoryId isActive name oversoldStock priority productId reservedStock stock updatedAt rel_supplier { email id isActive name }';

/** A transfer's fields, its lines and their inventories read as their kind. */
export const transferSelection = shapedSelection('getTransfers', [
  'approvedAt', 'approvedBy', 'businessId', 'completedAt', 'completedBy', 'createdAt', 'id', 'reason', 'rejectedAt', 'rejectedBy', 'requestedBy',
  'cancelledAt', 'cancelledBy', 'status', 'updatedAt', 'warehouseDispatchId', 'warehouseRequestId',
  'rel_warehouse_from { id name address }',
  'rel_warehouse_to { id name address }',
  `inventory_transfer_products { id inventoryId productId quantity inventoryTransferId rel_inventory { id stock availableStock reservedStock combinationString sku inventory_suppliers { ${supplierEntryFields} } } rel_product { image title } }`,
], {
  required: ['id'],
  lists: {
    inventory_transfer_products: {
      records: { rel_inventory: { lists: { inventory_suppliers: { records: { rel_supplier: {} } } } }, rel_product: {} },
    },
  },
  records: { rel_warehouse_from: {}, rel_warehouse_to: {} },
});

const table = 'inventory_inventory_transfers';
const freshFor = 60_000;

export function useTransfers(filters: TransferFilters, enabled = true) {
  const user = useUser();
  const viewer = { type: user?.type ?? 'employee', assignedWarehouses: user?.assignedWarehouses ?? [] };
  return useGraphqlList<GoodsTransfer>({
    queryKey: queryKeys.transferencias,
    extraKey: [JSON.stringify(filters), viewer.type, viewer.assignedWarehouses.join(',')],
    queryName: 'getTransfers',
    tableName: table,
    fields: transferSelection,
    operators: transferOperators(filters, viewer),
    hasBusiness: true,
    hasPagination: true,
    staleTime: freshFor,
    enabled: enabled && Boolean(user),
  });
}

export function useTransfer(id: string | undefined) {
  const read = useGraphqlRows<GoodsTransfer>({
    queryKey: queryKeys.transferencia,
    extraKey: [id],
    queryName: 'getTransfers',
    tableName: table,
    fields: transferSelection,
    operators: whereBoth('id', '_eq', '$id', id ?? '', 'String'),
    staleTime: freshFor,
    enabled: Boolean(id),
  });
  return { ...read, transfer: read.data?.[0] };
}
