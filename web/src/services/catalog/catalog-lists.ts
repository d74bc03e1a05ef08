// The shared catalogue reads: business, products, brands, suppliers,
// categories, variants (GraphQL) and warehouses (BFF list).

import type { RecordShape } from '@/lib/answers/record-shape';
import { queryKeys } from '@/lib/query-keys';
import { whereBoth, type Operator } from '../graphql/query-params';
import { useGraphqlList } from '../graphql/use-graphql-list';
import { shapedSelection, withMoreFields } from '../graphql/read-selection';
import { useRestList } from '../rest-list';
import { useAuthStore } from '../session/auth-store';
import { pointsOfSaleSelection, type PointOfSaleRecord } from '../sales/points-of-sale';
import { productRecordFields, productRecordShape, withNestedLists, type ProductRecord } from './product-record';

export type ListArgs = {
  operators?: Operator[];
  enabled?: boolean;
  extraKey?: readonly unknown[];
  hasPagination?: boolean;
};

const notDeleted = () => whereBoth('deleted', '_eq', '$deleted', false, 'Boolean');

export type Brand = { id: string; mdId: string | null; businessId: string; name: string; imgUrl: string | null; deleted: boolean; deletedAt: string | null; createdAt: string; updatedAt: string };

/** A record the pickers and lists know by its name: one without it is no row of theirs. */
const named: RecordShape = { required: ['id', 'name'] };

const brandsSelection = shapedSelection('getBrands', ['mdId', 'businessId', 'createdAt', 'deleted', 'deletedAt', 'id', 'imgUrl', 'name', 'updatedAt'], named);

export function useBrands({ operators = [], enabled, extraKey, hasPagination = true }: ListArgs = {}) {
  return useGraphqlList<Brand>({
    queryKey: queryKeys.brands,
    queryName: 'getBrands',
    tableName: 'supplier_brands',
    fields: brandsSelection,
    operators,
    hasBusiness: true,
    hasPagination,
    enabled,
    extraKey,
  });
}

export type SupplierAddress = { street?: string | null; streetNumber?: string | null; postalCode?: string | null; city?: string | null; state?: string | null; country?: string | null };
export type SupplierDiscount = { id: string; businessId?: string; supplierId?: string; name: string; rate: number; createdAt?: string; updatedAt?: string };
export type SupplierContact = { id: string; supplierId?: string; name: string; role?: string | null; phone?: string | null; email?: string | null; notes?: string | null; isPrimary: boolean; createdAt?: string; updatedAt?: string };
export type BigSupplierLinkStatus = 'pending' | 'approved' | 'rejected' | 'suspended';
export type PriceUpdateMode = 'auto' | 'manual' | 'review';
export type BigSupplierLink = {
  id: string;
  approvedAt: string | null;
  approvedBy?: string | null;
  autoAcceptOrders?: boolean;
  bigSupplierId: string;
  buyerBusinessId: string;
  createdAt?: string;
  localSupplierId?: string | null;
  notes?: string | null;
  paymentTermsDays?: number | null;
  priceUpdateMode?: PriceUpdateMode | null;
  requestedAt?: string | null;
  status: BigSupplierLinkStatus;
  updatedAt?: string;
};
export type OwedAmount = { id?: string; currentRemainingAmount?: unknown; totalAmount?: unknown; status?: string };

export type Supplier = {
  id: string;
  name: string;
  email?: string | null;
  phone?: string | null;
  taxId?: string | null;
  taxCondition?: string | null;
  address?: SupplierAddress | null;
  businessId?: string;
  createdAt?: string;
  deletedAt?: string | null;
  deleted?: boolean;
  isActive?: boolean;
  referenceContact?: Record<string, string> | null;
  supplier_discounts?: SupplierDiscount[];
  rel_purchases?: OwedAmount[];
  rel_purchases_initial_debts?: (OwedAmount & { dueDates?: unknown })[];
  supplier_contacts?: SupplierContact[];
  bigSupplierId?: string | null;
  isBigSupplier?: boolean;
  rel_big_supplier_businesses?: BigSupplierLink[];
};

export const bigSupplierLinkFields =
  'id approvedAt approvedBy autoAcceptOrders bigSupplierId buyerBusinessId createdAt localSupplierId notes paymentTermsDays priceUpdateMode requestedAt status updatedAt';

const suppliersSelection = shapedSelection('getSuppliers', [
  'id',
  'name',
  'email',
  'phone',
  'taxId',
  'address',
  'businessId',
  'createdAt',
  'deletedAt',
  'deleted',
  'isActive',
  'referenceContact',
  'bigSupplierId',
  'isBigSupplier',
  'supplier_discounts { id businessId createdAt name rate supplierId updatedAt }',
  'rel_purchases { id currentRemainingAmount totalAmount status createdAt }',
  'rel_purchases_initial_debts { id currentRemainingAmount totalAmount status dueDates }',
  'supplier_contacts { id supplierId name role phone email notes isPrimary createdAt updatedAt }',
  `rel_big_supplier_businesses { ${bigSupplierLinkFields} }`,
], {
  ...named,
  lists: { supplier_discounts: null, rel_purchases: null, rel_purchases_initial_debts: null, supplier_contacts: null, rel_big_supplier_businesses: null },
  records: { address: {} },
});

export function useSuppliers({ operators = [], enabled, extraKey, hasPagination = true }: ListArgs = {}) {
  return useGraphqlList<Supplier>({
    queryKey: queryKeys.suppliers,
    queryName: 'getSuppliers',
    tableName: 'supplier_suppliers',
    fields: suppliersSelection,
    operators,
    hasBusiness: true,
    hasPagination,
    enabled,
    extraKey,
  });
}

export type CategoryRow = {
  categoryId: string;
  name: string;
  parentId: string | null;
  rootId?: string | null;
  businessId?: string;
  createdAt?: string;
  updatedAt?: string;
  deleted?: boolean;
  deletedAt?: string | null;
  hasDeal?: boolean;
  imageUrl?: string | null;
  isEcommerceActive?: boolean;
  mdId?: string | null;
  path?: string | null;
  slug?: string | null;
};

const categoriesSelection = shapedSelection(
  'getCategories',
  ['categoryId: id', 'businessId', 'createdAt', 'deleted', 'deletedAt', 'hasDeal', 'imageUrl', 'isEcommerceActive', 'mdId', 'name', 'parentId', 'path', 'rootId', 'slug', 'updatedAt'],
  { required: ['categoryId', 'name'] },
);

export function useCategories({ operators = [], enabled, extraKey, hasPagination = false }: ListArgs = {}) {
  return useGraphqlList<CategoryRow>({
    queryKey: queryKeys.categories,
    queryName: 'getCategories',
    tableName: 'catalog_categories',
    fields: categoriesSelection,
    operators: [...notDeleted(), ...operators],
    hasBusiness: true,
    hasPagination,
    enabled,
    extraKey,
  });
}

export type ProductVariant = { id: string; combination: string; barCode?: string; isActive: boolean };
/** What the pickers read of a product. */
export type Product = { id: string; title: string; isActive: boolean; brand?: { id: string; name: string }; category?: { id: string; name: string }; variants: ProductVariant[]; createdAt: string };

const pickerProductsSelection = shapedSelection(
  'getProducts',
  ['id', 'title', 'isActive', 'createdAt', 'brand { id name }', 'category { id name }', 'variants { id combination barCode isActive }'],
  { required: ['id', 'title'], lists: { variants: { required: ['id'], texts: ['combination'] } } },
);
const productRecordsSelection = shapedSelection('getProducts', productRecordFields, productRecordShape);

export type ProductFieldSet = 'picker' | 'all';

/**
 * The business's products. `fieldSet` "all" reads the whole record
 * (`ProductRecord`), under a key of its own; the pickers keep the small set.
 */
export function useProducts<T = Product>({ operators = [], enabled, extraKey, hasPagination = true, search, fieldSet = 'picker' }: ListArgs & { search?: string; fieldSet?: ProductFieldSet } = {}) {
  const keyed = fieldSet === 'all' ? ['all', ...(extraKey ?? [])] : extraKey;
  return useGraphqlList<T>({
    queryKey: queryKeys.products,
    queryName: 'getProducts',
    tableName: 'catalog_products',
    shapeRow: withNestedLists,
    fields: fieldSet === 'all' ? productRecordsSelection : pickerProductsSelection,
    operators: [...notDeleted(), ...operators],
    hasBusiness: true,
    hasPagination,
    enabled,
    extraKey: search ? [...(keyed ?? []), search] : keyed,
    ...(search ? { searchQuery: search } : {}),
  });
}

/** The whole product records of a list. */
export function useProductRecords(args: ListArgs & { search?: string } = {}) {
  return useProducts<ProductRecord>({ ...args, fieldSet: 'all' });
}

export type Variant = ProductVariant & { product: { id: string; title: string } };

const variantsSelection = shapedSelection(
  'getVariants',
  ['id', 'combination', 'barCode', 'isActive', 'createdAt', 'product { id title }'],
  { required: ['id', 'product'], texts: ['combination'], records: { product: { required: ['id', 'title'] } } },
);

/** `extraFields` reads more of each variant (its prices, for one); they get a cache key of their own. */
export function useVariants<T extends Variant = Variant>({ operators = [], enabled, extraKey, hasPagination = true, search, extraFields = [] }: ListArgs & { search?: string; extraFields?: string[] } = {}) {
  const businessId = useAuthStore((state) => state.user?.businessId);
  const keyed = extraFields.length > 0 ? [...(extraKey ?? []), extraFields.join(' ')] : extraKey;
  return useGraphqlList<T>({
    queryKey: queryKeys.variants,
    queryName: 'getVariants',
    tableName: 'catalog_products_variants',
    shapeRow: withNestedLists,
    fields: withMoreFields(variantsSelection, extraFields),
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
    extraKey: search ? [...(keyed ?? []), search] : keyed,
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
  taxId?: string | null;
  taxCondition?: string | null;
  /** The shops that may invoice, with their AFIP point-of-sale number. */
  pointsOfSale?: PointOfSaleRecord[] | null;
  afipCertPath?: string | null;
  afipKeyPath?: string | null;
  [key: string]: unknown;
};

const businessSelection = shapedSelection(
  'getBusiness',
  [
    'id', 'name', 'cuit', 'taxCondition', 'createdAt', 'logo', 'businessEmail', 'legalName', 'phone',
    'address { street streetNumber postalCode city state country uf }',
    'business_configs { allowOverselling hasElectronicBilling }',
    'taxId', pointsOfSaleSelection, 'afipCertPath', 'afipKeyPath',
  ],
  { required: ['id'], texts: ['name'], lists: { business_configs: null, pointsOfSale: null }, records: { address: {} } },
);

export function useBusiness({ enabled }: { enabled?: boolean } = {}) {
  const businessId = useAuthStore((state) => state.user?.businessId);
  return useGraphqlList<Business>({
    queryKey: queryKeys.business,
    queryName: 'getBusiness',
    tableName: 'people_business',
    fields: businessSelection,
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
    shape: named,
  });
}
