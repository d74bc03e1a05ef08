// The filters of "Solicitud de compra": the requests tab and the B2B orders
// tab, as GraphQL operators and chips, and the conditions that keep each
// request in the one tab it belongs to.

import { whereBoth, type Operator } from '@/services/graphql/query-params';
import { b2bOrderStatuses, stockOrderStatusLabels } from '@/domain/purchasing/purchase-records';
import type { Named } from '@/ui/filters/ChooserField';
import { amountChips, chipLabels, chipNames, dayChips } from '@/ui/filters/chip-texts';
import { amountRangeOperators, anyOfOperators, chosenOperators, containsOperators, dayRangeOperators } from '@/ui/filters/drawer-operators';
import type { UrlPresets } from '@/ui/filters/filter-state';

export type RequestTab = 'stock-orders' | 'b2b-orders' | 'inconsistencies';

/** `?tab=`; anything else is the requests tab. */
export function tabOf(text: string | null): RequestTab {
  return text === 'b2b-orders' || text === 'inconsistencies' ? text : 'stock-orders';
}

type SharedFilters = { id: string; suppliers: Named[]; statuses: string[]; totalFrom: string; totalTo: string; dateFrom: string; dateTo: string };
export type StockOrderFilters = SharedFilters & { warehouses: Named[] };
export type B2BOrderFilters = SharedFilters & { stockOrderId: string };

const emptyShared: SharedFilters = { id: '', suppliers: [], statuses: [], totalFrom: '', totalTo: '', dateFrom: '', dateTo: '' };
export const emptyStockOrderFilters: StockOrderFilters = { ...emptyShared, warehouses: [] };
export const emptyB2BOrderFilters: B2BOrderFilters = { ...emptyShared, stockOrderId: '' };

// The drawer offers the three statuses a request moves through here; "Completada" is the back office's to set.
export const stockOrderStatusChoices = (['pending', 'sent', 'confirmed'] as const).map((value) => ({ value, label: stockOrderStatusLabels[value] }));
export const b2bStatusChoices = b2bOrderStatuses.map(({ value, label }) => ({ value, label }));

function sharedOperators(filters: SharedFilters, supplierField: string, prefix: string): Operator[] {
  return [
    ...containsOperators('id', `$${prefix}Id`, filters.id),
    ...chosenOperators(supplierField, '$supplierIds', filters.suppliers),
    ...anyOfOperators('status', '$statuses', filters.statuses),
    ...amountRangeOperators('total', filters.totalFrom, filters.totalTo),
    ...dayRangeOperators('createdAt', filters.dateFrom, filters.dateTo),
  ];
}

const both = (fieldName: string, condition: string): Operator[] => [
  { operator: 'customWhere', fieldName, variableValue: condition },
  { operator: 'customWhereAggregate', fieldName, variableValue: condition },
];

// A request is damaged when its supplier (if it names one), its shop or one of
// its products no longer exists. Fixed texts: no typed value goes into them.
const damaged = [
  '{supplierId: {_is_null: false}, _not: {rel_supplier: {id: {_is_null: false}}}}',
  '{_not: {rel_warehouse: {id: {_is_null: false}}}}',
  '{stock_orders_items: {_not: {rel_product: {id: {_is_null: false}}}}}',
];
// A big supplier's request that left "pending" is followed as a B2B order.
const followedAsB2B = '{_and: [{status: {_neq: "pending"}}, {rel_supplier: {isBigSupplier: {_eq: true}}}]}';

/** The requests tab: neither damaged nor followed as a B2B order. */
export function stockOrderOperators(filters: StockOrderFilters): Operator[] {
  const operators = [...sharedOperators(filters, 'supplierId', 'stockOrder'), ...chosenOperators('warehouseId', '$warehouseIds', filters.warehouses)];
  return [...operators, ...both('_not', `_or: [${[...damaged, followedAsB2B].join(', ')}]`)];
}

/** "Inconsistencias": only the damaged requests. */
export const inconsistentStockOrderOperators: Operator[] = both('_not', `_not: {_or: [${damaged.join(', ')}]}`);

/** The orders this business placed with big suppliers. */
export function b2bOrderOperators(filters: B2BOrderFilters, businessId: string): Operator[] {
  const operators = [...whereBoth('buyerBusinessId', '_eq', '$buyerBusinessId', businessId, 'String'), ...sharedOperators(filters, 'bigSupplierId', 'b2bOrder')];
  const request = filters.stockOrderId.trim();
  if (request) operators.push(...whereBoth('stockOrderId', '_eq', '$stockOrderId', request, 'String'));
  return operators;
}

export type Chip<F> = { key: keyof F & string; label: string };

function sharedChips<F extends SharedFilters>(filters: F, idLabel: string, statusChoices: readonly { value: string; label: string }[]): Chip<F>[] {
  const chips: Chip<F>[] = [];
  if (filters.id.trim()) chips.push({ key: 'id', label: `${idLabel}: ${filters.id.trim()}` });
  if (filters.statuses.length) chips.push({ key: 'statuses', label: `Estado: ${chipLabels(filters.statuses, statusChoices)}` });
  chips.push(...amountChips([['totalFrom', 'Monto mayor a', filters.totalFrom], ['totalTo', 'Monto menor a', filters.totalTo]]));
  chips.push(...dayChips([['dateFrom', 'Fecha desde', filters.dateFrom], ['dateTo', 'Fecha hasta', filters.dateTo]]));
  if (filters.suppliers.length) chips.push({ key: 'suppliers', label: `Proveedor: ${chipNames(filters.suppliers)}` });
  return chips;
}

export function stockOrderChips(filters: StockOrderFilters): Chip<StockOrderFilters>[] {
  const chips = sharedChips(filters, 'ID de la solicitud', stockOrderStatusChoices);
  if (filters.warehouses.length) chips.push({ key: 'warehouses', label: `Local: ${chipNames(filters.warehouses)}` });
  return chips;
}

export function b2bOrderChips(filters: B2BOrderFilters): Chip<B2BOrderFilters>[] {
  const chips = sharedChips(filters, 'ID del pedido', b2bStatusChoices);
  if (filters.stockOrderId.trim()) chips.splice(1, 0, { key: 'stockOrderId', label: `ID de solicitud: ${filters.stockOrderId.trim()}` });
  return chips;
}

/** "?stockOrderId=" opens the requests on one request (links from purchases). */
export const stockOrderPresets: UrlPresets<StockOrderFilters> = { stockOrderId: (text) => ({ id: text }) };
/** "?b2bStockOrderId=" shows the order a big supplier's request became. */
export const b2bOrderPresets: UrlPresets<B2BOrderFilters> = { b2bStockOrderId: (text) => ({ stockOrderId: text }) };
