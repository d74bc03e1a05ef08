import { describe, expect, it } from 'vitest';
import { graphqlCallArgs } from '../graphql/use-graphql-list';
import { barcodeRead, saleVariantsRead, scannedProduct, type BarcodeRecord, type SaleVariantRow } from './variant-reads';

const hostile = '7790" } }) { id } evil: people_buyers { email';

/** Everything of a read that becomes query text: all but the variables' values. */
const queryText = (args: ReturnType<typeof graphqlCallArgs>) => {
  const { variables: _values, operators, ...params } = args.params as { variables: unknown; operators: { variableValue?: unknown; operator: string }[] };
  const filterTexts = operators.filter((entry) => entry.operator.startsWith('custom')).map((entry) => entry.variableValue);
  return JSON.stringify({ ...params, filterTexts });
};

describe('sale catalogue reads', () => {
  it.each([
    ['a scanned code', graphqlCallArgs(barcodeRead(hostile), 'biz-almacen', 0, 0), 'barcode', hostile],
    ['a searched text', graphqlCallArgs(saleVariantsRead({ warehouseId: 'wh-centro', search: ` ${hostile} ` }, 'biz-almacen'), 'biz-almacen', 10, 0), 'titleSearch', `%${hostile}%`],
  ])('%s travels as a variable only', (_, args, variable, value) => {
    expect((args.params as { variables: Record<string, unknown> }).variables[variable]).toBe(value);
    expect(queryText(args)).not.toContain('evil');
  });

  const variant = (fields: Partial<SaleVariantRow> = {}): SaleVariantRow => ({
    id: 'prd-leche-v1',
    productId: 'prd-leche',
    combinationString: 'NONE',
    product: { id: 'prd-leche', title: 'Leche entera 1 L', products_suppliers: [{ supplierId: 'sup-distrinorte' }, { supplierId: 'sup-mayorista' }] },
    rel_prices: [
      { supplierId: 'sup-distrinorte', baseCost: 400, finalCost: 400, basePrice: 650, wholesalerFinalPrice: 0 },
      { supplierId: 'sup-mayorista', baseCost: 380, finalCost: 380, basePrice: 630, wholesalerFinalPrice: 0 },
    ],
    rel_inventories: [
      { id: 'inv-12', warehouseId: 'wh-palermo', variantId: 'prd-leche-v1', productId: 'prd-leche', availableStock: 20, inventory_suppliers: [{ supplierId: 'sup-distrinorte', priority: 1, availableStock: 20 }] },
      { id: 'inv-2', warehouseId: 'wh-centro', variantId: 'prd-leche-v1', productId: 'prd-leche', availableStock: 50, inventory_suppliers: [{ supplierId: 'sup-distrinorte', priority: 2, availableStock: 30 }, { supplierId: 'sup-mayorista', priority: 1, availableStock: 20 }] },
    ],
    offers_variants: [],
    rel_loose: [],
    ...fields,
  });
  const record = (fields: Partial<BarcodeRecord> = {}): BarcodeRecord => ({ id: 'bc-1', barcode: '7790000000', type: 'product', originId: 'prd-leche', variantId: 'prd-leche-v1', rel_product: null, rel_loose: null, products_variant: variant(), ...fields });

  it.each([
    ['the shop inventory and the price of its priority-1 supplier', record(), 'wh-centro', { inventoryId: 'inv-2', supplierId: 'sup-distrinorte', basePrice: 630 }],
    ['another shop', record(), 'wh-palermo', { inventoryId: 'inv-12', supplierId: 'sup-distrinorte', basePrice: 650 }],
    ['a shop without the product: no inventory and no price', record(), 'wh-deposito', { inventoryId: null, supplierId: 'sup-distrinorte', basePrice: undefined }],
  ])('a scanned product takes %s', (_, scanned, warehouseId, expected) => {
    const line = scannedProduct(scanned, warehouseId, 'n1');
    expect({ inventoryId: line?.inventoryId, supplierId: line?.supplierId, basePrice: line?.price?.basePrice }).toEqual(expected);
  });

  it('leaves a loose record to its own dialog', () => {
    expect(scannedProduct(record({ type: 'loose' }), 'wh-centro', 'n1')).toBeUndefined();
  });
});
