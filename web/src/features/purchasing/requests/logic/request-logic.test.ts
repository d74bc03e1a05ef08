import { describe, expect, it } from 'vitest';
import { operatorVariables, type Operator } from '@/services/graphql/query-params';
import type { B2BOrder } from '@/domain/purchasing/purchase-records';
import { presetFilters } from '@/ui/filters/filter-state';
import { b2bTimeline } from './b2b-timeline';
import {
  b2bOrderChips, b2bOrderOperators, b2bOrderPresets, emptyB2BOrderFilters, emptyStockOrderFilters, inconsistentStockOrderOperators,
  stockOrderChips, stockOrderOperators, stockOrderPresets, tabOf, type StockOrderFilters,
} from './request-filters';

const requests = (fields: Partial<StockOrderFilters>) => stockOrderOperators({ ...emptyStockOrderFilters, ...fields });
const wheres = (operators: Operator[]) => operators.filter((entry) => entry.operator === 'where').map((entry) => [entry.fieldName, entry.operation]);
const custom = (operators: Operator[]) => operators.filter((entry) => entry.operator === 'customWhere').map((entry) => `${entry.fieldName}: {${String(entry.variableValue)}}`);

describe('purchase request filters', () => {
  it.each([
    [{ id: ' 7f3a ' }, [['id', '_ilike']], { stockOrderId: '%7f3a%' }],
    [{ suppliers: [{ id: 'sup-distrinorte', name: 'Distribuidora Norte' }], warehouses: [{ id: 'wh-centro', name: 'Local Centro' }] }, [['supplierId', '_in'], ['warehouseId', '_in']], { supplierIds: ['sup-distrinorte'], warehouseIds: ['wh-centro'] }],
    [{ statuses: ['sent'], totalFrom: '1.000,50' }, [['status', '_in'], ['total', '_gte']], { statuses: ['sent'], totalFrom: 1000.5 }],
    [{ totalFrom: '0', totalTo: 'abc' }, [['total', '_gte']], { totalFrom: 0 }],
  ])('%j', (fields, operations, variables) => {
    expect(wheres(requests(fields))).toEqual(operations);
    expect(operatorVariables(requests(fields))).toEqual(variables);
  });

  it('keeps damaged requests and big suppliers’ requests past pending out of the requests tab, on rows and count alike', () => {
    const conditions = custom(requests({}));
    expect(conditions).toHaveLength(1);
    expect(conditions[0]).toMatch(/^_not: \{_or: \[/);
    expect(conditions[0]).toContain('rel_supplier: {isBigSupplier: {_eq: true}}');
    expect(conditions[0]).toContain('stock_orders_items: {_not: {rel_product: {id: {_is_null: false}}}}');
    expect(requests({}).filter((entry) => entry.operator === 'customWhereAggregate')).toHaveLength(1);
    expect(custom(inconsistentStockOrderOperators)[0]).toMatch(/^_not: \{_not: \{_or: \[/);
    expect(custom(inconsistentStockOrderOperators)[0]).not.toContain('isBigSupplier');
  });

  it('B2B orders: the buyer is this business, and "?b2bStockOrderId=" matches one request exactly', () => {
    const filters = presetFilters(emptyB2BOrderFilters, new URLSearchParams('tab=b2b-orders&b2bStockOrderId=so-arcor'), b2bOrderPresets);
    const operators = b2bOrderOperators({ ...filters, suppliers: [{ id: 'bs-arcor', name: 'Arcor Mayorista' }] }, 'biz-almacen');
    expect(wheres(operators)).toEqual([['buyerBusinessId', '_eq'], ['bigSupplierId', '_in'], ['stockOrderId', '_eq']]);
    expect(operatorVariables(operators)).toEqual({ buyerBusinessId: 'biz-almacen', supplierIds: ['bs-arcor'], stockOrderId: 'so-arcor' });
    expect(b2bOrderChips({ ...filters, id: 'b2b', statuses: ['pending_approval', 'cancelled'] }).map((chip) => chip.label)).toEqual(['ID del pedido: b2b', 'ID de solicitud: so-arcor', 'Estado: Pendiente Aprobación, Cancelado']);
  });

  it('names the requests’ filters in chips and presets the id from the address', () => {
    const chips = stockOrderChips({ ...emptyStockOrderFilters, id: 'so-1', statuses: ['pending', 'confirmed'], totalFrom: '500', dateTo: '2026-12-31', warehouses: [{ id: 'wh-centro', name: 'Local Centro' }] });
    expect(chips.map((chip) => chip.label)).toEqual(['ID de la solicitud: so-1', 'Estado: Pendiente, Confirmada', 'Monto mayor a $ 500,00', 'Fecha hasta 31/12/2026', 'Local: Local Centro']);
    expect(presetFilters(emptyStockOrderFilters, new URLSearchParams('stockOrderId=so-pendiente'), stockOrderPresets).id).toBe('so-pendiente');
  });

  it.each([
    [null, 'stock-orders'],
    ['b2b-orders', 'b2b-orders'],
    ['inconsistencies', 'inconsistencies'],
    ['otra', 'stock-orders'],
  ])('?tab=%s opens %s', (text, tab) => expect(tabOf(text)).toBe(tab));
});

const order = (status: string, fields: Partial<B2BOrder> = {}): B2BOrder => ({ id: 'b2b-1', bigSupplierId: 'bs-arcor', status, createdAt: '2026-12-01T10:00:00', ...fields });

describe('B2B order timeline', () => {
  it.each([
    ['shipped', { approvedAt: '2026-12-02T10:00:00', shippedAt: '2026-12-03T10:00:00' }, [['Creado', true], ['Aprobado', true], ['Enviado', true], ['Entregado', false], ['Completado', false]]],
    ['pending_approval', {}, [['Creado', true], ['Aprobado', false], ['Enviado', false], ['Entregado', false], ['Completado', false]]],
    ['rejected', { rejectedAt: '2026-12-02T10:00:00' }, [['Creado', true], ['Rechazado', true]]],
    ['cancelled', { approvedAt: '2026-12-02T10:00:00', cancelledAt: null }, [['Creado', true], ['Cancelado', false]]],
  ])('%s', (status, fields, steps) => {
    expect(b2bTimeline(order(status, fields)).map((step) => [step.label, step.at !== null])).toEqual(steps);
  });
});
