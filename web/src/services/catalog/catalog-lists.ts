// The shared catalogue reads: business, products, brands, suppliers,
// categories, variants (GraphQL) and warehouses (BFF list).

import { queryKeys } from '@/lib/query-keys';
import { whereBoth, type Operator } from '../graphql/query-params';
import { useGraphqlList } from '../graphql/use-graphql-list';
import { useRestList } from '../rest-list';
import { useAuthStore } from '../session/auth-store';

export type ListArgs = {
  operators?: Operator[];
  enabled?: boolean;
  extraKey?: readonly unknown[];
  hasPagination?: boolean;
};

const notDeleted = () => whereBoth('deleted', '_eq', '$deleted', false, 'Boolean');

export type Brand = { id: string; mdId: string | null; businessId: string; name: string; imgUrl: string | null; deleted: boolean; deletedAt: string | null; createdAt: string; updatedAt: string };

export function useBrands({ operators = [], enabled, extraKey, hasPagination = true }: ListArgs = {}) {
  return useGraphqlList<Brand>({
    queryKey: queryKeys.brands,
    queryName: 'getBrands',
    tableName: 'supplier_brands',
    fields: ['mdId', 'businessId', 'createdAt', 'deleted', 'deletedAt', 'id', 'imgUrl', 'name', 'updatedAt'],
    operators,
    hasBusiness: true,
    hasPagination,
    enabled,
    extraKey,
  });
}

export type Supplier = { id: string; name: string; email?: string; [key: string]: unknown };

export function useSuppliers({ operators = [], enabled, extraKey, hasPagination = true }: ListArgs = {}) {
  return useGraphqlList<Supplier>({
    queryKey: queryKeys.suppliers,
    queryName: 'getSuppliers',
    tableName: 'supplier_suppliers',
    fields: ['id', 'name', 'email', 'cuit', 'createdAt', 'discounts', 'contacts'],
    operators,
    hasBusiness: true,
    hasPagination,
    enabled,
    extraKey,
  });
}

export type CategoryRow = { categoryId: string; name: string; parentId: string | null };

export function useCategories({ operators = [], enabled, extraKey, hasPagination = false }: ListArgs = {}) {
  return useGraphqlList<CategoryRow>({
    queryKey: queryKeys.categories,
    queryName: 'getCategories',
    tableName: 'catalog_categories',
    fields: ['categoryId: id', 'name', 'parentId', 'createdAt'],
    operators: [...notDeleted(), ...operators],
    hasBusiness: true,
    hasPagination,
    enabled,
    extraKey,
  });
}

export type ProductVariant = { id: string; combination: string; barCode?: string; isActive: boolean };
export type Product = { id: string; title: string; isActive: boolean; brand?: { id: string; name: string }; category?: { id: string; name: string }; variants: ProductVariant[]; createdAt: string };

export function useProducts({ operators = [], enabled, extraKey, hasPagination = true, search }: ListArgs & { search?: string } = {}) {
  return useGraphqlList<Product>({
    queryKey: queryKeys.products,
    queryName: 'getProducts',
    tableName: 'catalog_products',
    fields: ['id', 'title', 'isActive', 'createdAt', 'brand { id name }', 'category { id name }', 'variants { id combination barCode isActive }'],
    operators: [...notDeleted(), ...operators],
    hasBusiness: true,
    hasPagination,
    enabled,
    extraKey: search ? [...(extraKey ?? []), search] : extraKey,
    ...(search ? { searchQuery: search } : {}),
  });
}

export type Variant = ProductVariant & { product: { id: string; title: string } };

export function useVariants({ operators = [], enabled, extraKey, hasPagination = true, search }: ListArgs & { search?: string } = {}) {
  const businessId = useAuthStore((state) => state.user?.businessId);
  return useGraphqlList<Variant>({
    queryKey: queryKeys.variants,
    queryName: 'getVariants',
    tableName: 'catalog_products_variants',
    fields: ['id', 'combination', 'barCode', 'isActive', 'createdAt', 'product { id title }'],
    operators: [
      { operator: 'customWhere', fieldName: 'product', variableValue: 'businessId: {_eq: $businessId}' },
      { operator: 'customWhereAggregate', fieldName: 'product', variableValue: 'businessId: {_eq: $businessId}' },
      ...whereBoth('isActive', '_eq', '$isActive', true, 'Boolean'),
      ...operators,
    ],
    variables: { businessId },
    hasBusiness: false,
    hasPagination,
    enabled,
    extraKey: search ? [...(extraKey ?? []), search] : extraKey,
    ...(search ? { searchQuery: search } : {}),
  });
}

export type BusinessAddress = { street?: string | null; streetNumber?: string | null; postalCode?: string | null; city?: string | null; state?: string | null; country?: string | null; uf?: string | null };
export type Business = {
  id: string;
  name: string;
  logo?: string | null;
  businessEmail?: string | null;
  legalName?: string | null;
  phone?: string | null;
  address?: BusinessAddress | null;
  business_configs?: { allowOverselling?: boolean; hasElectronicBilling?: boolean }[];
  [key: string]: unknown;
};

export function useBusiness({ enabled }: { enabled?: boolean } = {}) {
  const businessId = useAuthStore((state) => state.user?.businessId);
  return useGraphqlList<Business>({
    queryKey: queryKeys.business,
    queryName: 'getBusiness',
    tableName: 'people_business',
    fields: [
      'id', 'name', 'cuit', 'taxCondition', 'createdAt', 'logo', 'businessEmail', 'legalName', 'phone',
      'address { street streetNumber postalCode city state country uf }',
      'business_configs { allowOverselling hasElectronicBilling }',
    ],
    operators: whereBoth('id', '_eq', '$id', businessId),
    hasBusiness: false,
    hasPagination: true,
    enabled: enabled !== false && Boolean(businessId),
  });
}

export type Warehouse = { id: string; name: string; address?: string; isStore?: boolean; inventories?: unknown[] };

export function useWarehouses({
  operators = [],
  enabled = true,
  extraKey = [],
  hasPagination = true,
  includeInventories = false,
  limitToAssigned = false,
}: ListArgs & { includeInventories?: boolean; limitToAssigned?: boolean } = {}) {
  const user = useAuthStore((state) => state.user);
  const limited = limitToAssigned && user !== null && user.type !== 'owner';
  return useRestList<Warehouse>({
    queryKey: queryKeys.warehouses,
    url: '/api/v1/warehouses',
    operators: limited
      ? [...operators, { operator: 'where', fieldName: 'id', operation: '_in', variableName: '$warehousesId', variableValue: user.assignedWarehouses, type: '[String]' }]
      : operators,
    enabled,
    uniqueQuery: limited ? [...extraKey, 'limited-warehouses'] : extraKey,
    hasPagination,
    extraParams: includeInventories ? { include: 'inventories' } : {},
  });
}
