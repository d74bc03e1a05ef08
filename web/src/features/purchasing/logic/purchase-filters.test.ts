import { describe, expect, it } from 'vitest';
import { operatorVariables } from '@/services/graphql/query-params';
import { emptyPurchaseFilters, purchaseChips, purchaseOperators, purchasePresets, type PurchaseFilters } from './purchase-filters';
import { presetFilters } from '@/ui/filters/filter-state';

const filters = (fields: Partial<PurchaseFilters>): PurchaseFilters => ({ ...emptyPurchaseFilters, ...fields });
const where = (fields: Partial<PurchaseFilters>) => purchaseOperators(filters(fields)).filter((entry) => entry.operator === 'where').map((entry) => [entry.fieldName, entry.operation]);

describe('purchase filters', () => {
  it.each([
    [{ id: ' ab12 ' }, [['id', '_ilike']], { purchaseId: '%ab12%' }],
    [{ externalPurchaseId: '0001-' }, [['externalPurchaseId', '_like']], { externalPurchaseId: '%0001-%' }],
    [{ suppliers: [{ id: 'sup-1', name: 'Distribuidora Norte' }] }, [['supplierId', '_in']], { supplierIds: ['sup-1'] }],
    [{ statuses: ['pending', 'completed'], deliveryStatuses: ['received'] }, [['status', '_in'], ['deliveryStatus', '_in']], { statuses: ['pending', 'completed'], deliveryStatuses: ['received'] }],
    [{ remainingFrom: '1.000,50' }, [['currentRemainingAmount', '_gte']], { currentRemainingAmountFrom: 1000.5 }],
  ])('%j', (fields, operations, variables) => {
    expect(where(fields)).toEqual(operations);
    expect(operatorVariables(purchaseOperators(filters(fields)))).toMatchObject(variables);
  });

  it('a bound of 0 counts, one without a figure and an empty drawer send nothing', () => {
    expect(where({ remainingTo: '0' })).toEqual([['currentRemainingAmount', '_lte']]);
    expect(purchaseOperators(filters({ remainingTo: 'abc' }))).toEqual([]);
    expect(purchaseOperators(emptyPurchaseFilters)).toEqual([]);
    expect(purchaseChips(filters({ totalFrom: '0' })).map((chip) => chip.label)).toEqual(['Monto mayor a $ 0,00']);
  });

  it('names each applied filter in a chip', () => {
    const chips = purchaseChips(filters({ id: 'ab', warehouses: [{ id: 'wh-centro', name: 'Local Centro' }], statuses: ['completed'], remainingFrom: '100', totalFrom: '2.000', dateFrom: '2026-12-01' }));
    expect(chips.map((chip) => chip.label)).toEqual(['ID de compra: ab', 'Local: Local Centro', 'Estado: Completado', 'Monto pendiente mayor a $ 100,00', 'Monto mayor a $ 2.000,00', 'Fecha desde 01/12/2026']);
  });

  it('"?purchaseId=" presets the id filter', () => {
    expect(presetFilters(emptyPurchaseFilters, new URLSearchParams('purchaseId=pur-dn-1'), purchasePresets).id).toBe('pur-dn-1');
  });
});
