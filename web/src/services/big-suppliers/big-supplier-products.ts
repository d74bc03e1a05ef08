// The products a big supplier publishes in the B2B catalogue.

import { queryKeys } from '@/lib/query-keys';
import { whereBoth } from '../graphql/query-params';
import { useGraphqlList } from '../graphql/use-graphql-list';

export type BigSupplierProduct = { id: string; productId?: string; isActive: boolean };

export function useBigSupplierProducts({ bigSupplierId, enabled = true }: { bigSupplierId: string | null | undefined; enabled?: boolean }) {
  return useGraphqlList<BigSupplierProduct>({
    queryKey: queryKeys.bigSupplierProducts,
    extraKey: [bigSupplierId],
    queryName: 'getBigSupplierProducts',
    tableName: 'big_suppliers_big_supplier_products',
    fields: ['id', 'productId', 'isActive'],
    operators: [...whereBoth('bigSupplierId', '_eq', '$bigSupplierId', bigSupplierId), ...whereBoth('isActive', '_eq', '$isActive', true, 'Boolean')],
    hasBusiness: false,
    hasPagination: true,
    enabled: enabled && Boolean(bigSupplierId),
  });
}
