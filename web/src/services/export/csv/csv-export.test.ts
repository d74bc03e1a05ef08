import { getErrorMessage } from '@/lib/errors/error-messages';
import { CSV_ERROR_DESCRIPTION, exportInventoryCsv, exportPriceCsv } from './csv-export';
import type { InventoryRow, PriceRow } from './csv-records';
import { invokeCommand } from '@/platform/invoke-command';
import { commandFailure } from '@/platform/command-failure';

vi.mock('@/platform/invoke-command', () => ({ invokeCommand: vi.fn() }));
// The signed-in user read before each report (its token renewed there): its own tests are the session's.
vi.mock('../../session/fetch-user', () => ({ fetchCurrentUser: vi.fn(async () => ({ id: 'u1' })) }));
vi.mock('@/lib/config', async (original) => ({
  ...(await original<typeof import('@/lib/config')>()),
  coreApiRoot: 'http://127.0.0.1:4010/zelv-core/api/v1',
}));

const invoke = vi.mocked(invokeCommand);

const inventoryRow: InventoryRow = {
  id: 'inv-1',
  businessId: 'biz-1',
  combinationString: 'Rojo',
  sku: 'SKU-1',
  categoryRootId: 'c0',
  categoryParentId: 'c1',
  categoryId: 'c2',
  brandId: 'br',
  productId: 'p1',
  warehouseId: 'w1',
  inventory_suppliers: [
    { id: 's1', supplierId: 'sup-a', inventoryId: 'inv-1', priority: 1, stock: 4, reservedStock: 1, availableStock: 3, isActive: true, businessId: 'other' },
    { id: 's2', supplierId: 'sup-b', inventoryId: 'inv-1', priority: 2, stock: 0, reservedStock: 0, availableStock: 0, isActive: false },
  ],
  stock: 4,
  minStockValue: 2,
  reservedStock: 1,
  availableStock: 3,
  lastBulkId: 'bulk-9',
  rel_product: { title: 'no se envía' },
};

const priceRow = (id: string, baseCost: number): PriceRow => ({
  id,
  businessId: 'biz-1',
  baseCost,
  appliedDiscounts: [{ d: 1 }],
  appliedTaxes: [],
  appliedExtraDiscounts: [{ e: 1 }],
  profitMargin: '30',
  wholesalerProfitMargin: 12.5,
  rel_product: { title: 'x' },
});

function context() {
  const events: string[] = [];
  return {
    events,
    toast: vi.fn(),
    setLoading: vi.fn((busy: boolean) => events.push(busy ? 'busy' : 'idle')),
    openFile: vi.fn(),
  };
}

beforeEach(() => vi.clearAllMocks());

describe('inventory CSV export', () => {
  test('sends the selected rows with every supplier entry under the row business, opens the file', async () => {
    invoke.mockResolvedValue('/home/ana/stock #1.csv');
    const ctx = context();
    await exportInventoryCsv({ rows: [inventoryRow], warehouseId: 'w1', businessId: 'biz-1' }, ctx);
    expect(invoke).toHaveBeenCalledTimes(1);
    const [command, args] = invoke.mock.calls[0];
    expect(command).toBe('gen_inventory_csv');
    expect(args).toEqual({
      url: 'http://127.0.0.1:4010/zelv-core/api/v1/inventory/inventories/csv',
      businessId: 'biz-1',
      params: {
        warehouseId: 'w1',
        businessId: 'biz-1',
        inventories: [
          {
            id: 'inv-1',
            businessId: 'biz-1',
            combinationString: 'Rojo',
            sku: 'SKU-1',
            categoryRootId: 'c0',
            categoryParentId: 'c1',
            categoryId: 'c2',
            brandId: 'br',
            productId: 'p1',
            warehouseId: 'w1',
            suppliers: [
              { id: 's1', supplierId: 'sup-a', inventoryId: 'inv-1', priority: 1, stock: 4, reservedStock: 1, availableStock: 3, businessId: 'biz-1' },
              { id: 's2', supplierId: 'sup-b', inventoryId: 'inv-1', priority: 2, stock: 0, reservedStock: 0, availableStock: 0, businessId: 'biz-1' },
            ],
            stock: 4,
            minStockValue: 2,
            reservedStock: 1,
            availableStock: 3,
            lastBulkId: 'bulk-9',
          },
        ],
      },
    });
    expect(ctx.openFile).toHaveBeenCalledWith('file:///home/ana/stock%20%231.csv');
    expect(ctx.toast).toHaveBeenCalledWith({
      title: 'CSV descargado',
      description: 'El CSV se descargó correctamente',
      variant: 'success',
      duration: 5000,
    });
    expect(ctx.events).toEqual(['busy', 'idle']);
  });

  test('a failure (cancelled dialog) gives the error toast with its reason, logs, opens nothing, clears the flag', async () => {
    invoke.mockRejectedValue(commandFailure({ message: 'No se seleccionó un directorio', kind: 'cancelled' }));
    const logged = vi.spyOn(console, 'error').mockImplementation(() => {});
    const ctx = context();
    await exportInventoryCsv({ rows: [inventoryRow], warehouseId: 'w1', businessId: 'biz-1' }, ctx);
    expect(ctx.openFile).not.toHaveBeenCalled();
    expect(ctx.toast).toHaveBeenCalledWith({ title: 'Error', description: `${CSV_ERROR_DESCRIPTION}No se eligió dónde guardar el archivo.`, variant: 'destructive', duration: 5000 });
    expect(logged).toHaveBeenCalled();
    expect(ctx.events).toEqual(['busy', 'idle']);
    logged.mockRestore();
  });

  test.each([
    ['no data at all', null],
    ['an empty path', ''],
  ])('an answer with %s is a failure: nothing was saved, so nothing opens', async (_, answer) => {
    invoke.mockResolvedValue(answer);
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const ctx = context();
    await exportInventoryCsv({ rows: [inventoryRow], warehouseId: 'w1', businessId: 'biz-1' }, ctx);
    expect(ctx.openFile).not.toHaveBeenCalled();
    expect(ctx.toast).toHaveBeenCalledTimes(1);
    expect(ctx.toast).toHaveBeenCalledWith({ title: 'Error', description: CSV_ERROR_DESCRIPTION, variant: 'destructive', duration: 5000 });
    expect(ctx.events).toEqual(['busy', 'idle']);
  });

  test('an empty selection calls nothing', async () => {
    const ctx = context();
    await exportInventoryCsv({ rows: [], warehouseId: 'w1', businessId: 'biz-1' }, ctx);
    await exportPriceCsv({ rows: [], userId: 'u1', businessId: 'biz-1' }, ctx);
    expect(invoke).not.toHaveBeenCalled();
    expect(ctx.setLoading).not.toHaveBeenCalled();
  });
});

describe('price CSV export', () => {
  test('base costs in the "1.234,50" form, the user as updater, the price report URL', async () => {
    invoke.mockResolvedValue('/tmp/precios.csv');
    const ctx = context();
    await exportPriceCsv({ rows: [priceRow('p1', 1234.5), priceRow('p2', 0)], userId: 'u1', businessId: 'biz-1' }, ctx);
    const [command, args] = invoke.mock.calls[0] as [string, { url: string; businessId: string; params: { prices: Record<string, unknown>[] } }];
    expect(command).toBe('gen_price_csv');
    expect(args.url).toBe('http://127.0.0.1:4010/zelv-core/api/v1/pricing/csv');
    expect(args.businessId).toBe('biz-1');
    expect(args.params.prices.map((p) => p.baseCost)).toEqual(['1.234,50', '0,00']);
    expect(args.params.prices[0]).toEqual({
      id: 'p1',
      businessId: 'biz-1',
      updatedBy: 'u1',
      baseCost: '1.234,50',
      appliedDiscounts: [{ d: 1 }],
      appliedTaxes: [],
      profitMargin: '30',
      appliedExtraDiscounts: [{ e: 1 }],
      wholesalerProfitMargin: 12.5,
    });
    expect(ctx.toast).toHaveBeenCalledWith(expect.objectContaining({ title: 'CSV descargado' }));
  });

  test('the price screen failure toast has the "error" variant', async () => {
    invoke.mockRejectedValue(commandFailure({ message: 'HTTP request failed: x', kind: 'unreached' }));
    const ctx = context();
    await exportPriceCsv({ rows: [priceRow('p1', 1)], userId: 'u1', businessId: 'biz-1' }, ctx);
    expect(ctx.toast).toHaveBeenCalledWith({ title: 'Error', description: `${CSV_ERROR_DESCRIPTION}${getErrorMessage('CONNECTION_LOST')}`, variant: 'error', duration: 5000 });
    expect(ctx.events).toEqual(['busy', 'idle']);
  });
});
