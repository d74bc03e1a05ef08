// One price update a big supplier published, as its buyer sees it: read by
// the buyer's row id (or by the supplier's update id, from a notification),
// normalised so the page never meets a missing price or relation.

import { useQuery } from '@tanstack/react-query';
import { useNavigate } from 'react-router';
import { queryKeys } from '@/lib/query-keys';
import { parseApiAmount } from '@/lib/format/money';
import { whereBoth } from '../graphql/query-params';
import { fetchGraphql, graphqlCallArgs, rowsOf } from '../graphql/use-graphql-list';
import { pendingPriceUpdateColumns } from '../catalog/pending-price-updates';
import { useBusinessId } from '../session/auth-store';

const tableName = 'big_suppliers_buyer_pending_price_updates';

const fields = [
  ...pendingPriceUpdateColumns,
  // The connection rows of other buyers are none of this buyer's business.
  'big_supplier { id name legalName logo big_supplier_buyer_businesses(where: {buyerBusinessId: {_eq: $buyerBusinessId}}) { priceUpdateMode } }',
  'big_supplier_price_update { id name description status publishedAt scheduledAt createdAt big_supplier_price_update_items { id variantId previousBaseCost previousWholesalePrice newBaseCost newWholesalePrice newSuggestedRetailPrice changeType changeValue status appliedAt errorMessage big_supplier_product_variant { id productId sku combinationString baseCost wholesalePrice suggestedRetailPrice big_supplier_product { id title } } } }',
];

export type PriceUpdateItem = {
  id: string;
  variantId: string | null;
  previousBaseCost: number;
  previousWholesalePrice: number;
  newBaseCost: number;
  newWholesalePrice: number;
  newSuggestedRetailPrice: number;
  changeType: string;
  changeValue: number;
  status: string;
  appliedAt: string | null;
  errorMessage: string | null;
  variant: {
    id: string;
    productId: string;
    sku: string | null;
    combinationString: string | null;
    baseCost: number;
    wholesalePrice: number;
    suggestedRetailPrice: number;
    product: { id: string; title: string | null } | null;
  } | null;
};

export type PendingPriceUpdateDetail = {
  id: string;
  bigSupplierId: string | null;
  bigSupplierPriceUpdateId: string | null;
  status: string;
  affectedVariantsCount: number;
  totalPriceIncrease: number | null;
  notifiedAt: string | null;
  expiresAt: string | null;
  createdAt: string | null;
  bigSupplier: { id: string; name: string | null; legalName: string | null; logo: string | null; connection: { priceUpdateMode: string } | null } | null;
  priceUpdate: {
    id: string;
    name: string | null;
    description: string | null;
    status: string | null;
    publishedAt: string | null;
    scheduledAt: string | null;
    createdAt: string | null;
    items: PriceUpdateItem[];
    itemsCount: number;
  } | null;
};

type Row = Record<string, unknown>;
const record = (value: unknown): Row | null => (value && typeof value === 'object' && !Array.isArray(value) ? (value as Row) : null);
const text = (value: unknown): string | null => (typeof value === 'string' ? value : null);
const list = (value: unknown): Row[] => (Array.isArray(value) ? value.map(record).filter((entry): entry is Row => entry !== null) : []);
const amount = (value: unknown) => parseApiAmount(value);
const number = (value: unknown) => {
  const read = typeof value === 'number' ? value : Number(value);
  return Number.isFinite(read) ? read : 0;
};

function normaliseItem(row: Row): PriceUpdateItem {
  const variant = record(row.big_supplier_product_variant);
  const product = record(variant?.big_supplier_product);
  return {
    id: String(row.id ?? ''),
    variantId: text(row.variantId),
    previousBaseCost: amount(row.previousBaseCost),
    previousWholesalePrice: amount(row.previousWholesalePrice),
    newBaseCost: amount(row.newBaseCost),
    newWholesalePrice: amount(row.newWholesalePrice),
    newSuggestedRetailPrice: amount(row.newSuggestedRetailPrice),
    changeType: text(row.changeType) || 'percentage',
    changeValue: number(row.changeValue),
    status: text(row.status) || 'pending',
    appliedAt: text(row.appliedAt),
    errorMessage: text(row.errorMessage),
    variant: variant
      ? {
          id: String(variant.id ?? ''),
          productId: String(variant.productId ?? ''),
          sku: text(variant.sku),
          combinationString: text(variant.combinationString),
          baseCost: amount(variant.baseCost),
          wholesalePrice: amount(variant.wholesalePrice),
          suggestedRetailPrice: amount(variant.suggestedRetailPrice),
          product: product ? { id: String(product.id ?? ''), title: text(product.title) } : null,
        }
      : null,
  };
}

export function normalisePendingUpdate(row: Row): PendingPriceUpdateDetail {
  const supplier = record(row.big_supplier);
  const update = record(row.big_supplier_price_update);
  const connection = list(supplier?.big_supplier_buyer_businesses)[0];
  const items = list(update?.big_supplier_price_update_items).map(normaliseItem);
  const increase = row.totalPriceIncrease === null || row.totalPriceIncrease === undefined ? null : number(row.totalPriceIncrease);
  return {
    id: String(row.id ?? ''),
    bigSupplierId: text(row.bigSupplierId),
    bigSupplierPriceUpdateId: text(row.bigSupplierPriceUpdateId),
    status: text(row.status) ?? '',
    affectedVariantsCount: number(row.affectedVariantsCount),
    totalPriceIncrease: increase,
    notifiedAt: text(row.notifiedAt),
    expiresAt: text(row.expiresAt),
    createdAt: text(row.createdAt),
    bigSupplier: supplier
      ? {
          id: String(supplier.id ?? ''),
          name: text(supplier.name),
          legalName: text(supplier.legalName),
          logo: text(supplier.logo),
          connection: connection ? { priceUpdateMode: text(connection.priceUpdateMode) || 'manual' } : null,
        }
      : null,
    priceUpdate: update
      ? {
          id: String(update.id ?? ''),
          name: text(update.name),
          description: text(update.description),
          status: text(update.status),
          publishedAt: text(update.publishedAt),
          scheduledAt: text(update.scheduledAt),
          createdAt: text(update.createdAt),
          items,
          itemsCount: items.length,
        }
      : null,
  };
}

/** The detail, or null when no row of this buyer has that id. */
export function usePendingPriceUpdateDetail(id: string | undefined, byPriceUpdate: boolean) {
  const navigate = useNavigate();
  const businessId = useBusinessId();
  return useQuery({
    queryKey: [queryKeys.pendingPriceUpdates, 'detail', businessId, id, byPriceUpdate],
    queryFn: async () => {
      const read = {
        queryName: 'getPendingPriceUpdateDetail',
        tableName,
        fields,
        operators: [
          ...whereBoth(byPriceUpdate ? 'bigSupplierPriceUpdateId' : 'id', '_eq', '$updateId', id, 'String'),
          ...whereBoth('buyerBusinessId', '_eq', '$buyerBusinessId', businessId, 'String'),
        ],
        hasBusiness: false,
        hasPagination: false,
      };
      const [row] = rowsOf<Row>(await fetchGraphql(graphqlCallArgs(read, businessId, 0, 0), navigate), tableName);
      return row ? normalisePendingUpdate(row) : null;
    },
    enabled: Boolean(id) && Boolean(businessId),
    staleTime: 60_000,
  });
}

export const priceUpdateApplyPath = (priceUpdateId: string) => `/big-supplier/price-updates/${encodeURIComponent(priceUpdateId)}/apply`;
export const priceUpdateIgnorePath = (priceUpdateId: string) => `/big-supplier/price-updates/${encodeURIComponent(priceUpdateId)}/ignore`;
