// "/inventario/local/:warehouseId": the stock of one shop per product and
// variant, per supplier, with its histories; a selection of inventories is
// edited in the sheet, downloaded as CSV, or changed by uploading a CSV.

import { useEffect, useState } from 'react';
import { useParams } from 'react-router';
import { ChevronDown, History, ImageIcon } from 'lucide-react';
import { useAccess } from '@/app/access/use-access';
import { WarehouseAccessGuard } from '@/app/access/WarehouseAccessGuard';
import { startEdit } from '@/domain/inventory/stock-edit';
import { csvOutcomeToast } from '@/domain/inventory/csv-outcome';
import { exportInventoryCsv } from '@/services/export/csv/csv-export';
import { stockQueryKeys } from '@/lib/query-keys';
import { useWarehouseById } from '@/services/catalog/warehouses';
import { selectableInventories, useAllShopInventories, useShopStockProducts, type InventoryRecord, type StockProduct } from '@/services/inventory/inventory-reads';
import { uploadInventoryCsv } from '@/services/inventory/inventory-writes';
import { useBusinessId } from '@/services/session/auth-store';
import { useWorkflowMutation } from '@/services/workflows/use-workflow-mutation';
import { useProductFilters } from '@/services/catalog/product-filters';
import { Alert, AlertDescription, MessageAlert } from '@/ui/alert';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { EmptyState } from '@/ui/empty-state';
import { SpinnerBox } from '@/ui/feedback';
import { Checkbox } from '@/ui/fields';
import { imageSource } from '@/lib/files/image-source';
import { ProductFilterBar } from '@/ui/filters/ProductFilterBar';
import { ListPager } from '@/ui/ListPager';
import { LeftOutNotice } from '@/ui/LeftOutNotice';
import { SelectionBar } from '@/ui/selection/SelectionBar';
import { toast } from '@/lib/toast/toast-queue';
import { CsvUploadDialog } from '@/ui/upload/CsvUploadDialog';
import { useEditInventoryStore } from '../logic/edit-inventory-store';
import { EditInventorySheet, type SheetLabels } from './EditInventorySheet';
import { ReservedStockDialog, StockHistoryDialog } from './StockHistoryDialogs';
import { formatNumber } from '@/lib/format/numbers';
import { destinations } from '@/lib/destinations';

const activeInfo = 'Aquí verás únicamente los productos que están activos, es decir, los que tienen proveedores asignados.';

type Selected = Map<string, InventoryRecord>;

export function ShopInventoryPage() {
  const { warehouseId = '' } = useParams();
  const shop = useWarehouseById(warehouseId);
  const name = shop.isPending ? 'Loading...' : (shop.warehouse?.name ?? 'Local no encontrado');
  const crumbs = [
    { name: 'Home', path: '/' },
    { name: 'Inventario por local', path: destinations.inventario.href() },
    { name, path: destinations.inventarioLocal.href({ warehouseId }) },
  ];
  return (
    <WarehouseAccessGuard warehouseId={warehouseId} breadcrumbs={<div className="px-6 pt-6"><Breadcrumbs items={crumbs} /></div>}>
      <ShopInventory warehouseId={warehouseId} name={name} crumbs={crumbs} />
    </WarehouseAccessGuard>
  );
}

function ShopInventory({ warehouseId, name, crumbs }: { warehouseId: string; name: string; crumbs: { name: string; path: string }[] }) {
  const businessId = useBusinessId() ?? '';
  const { canModify } = useAccess(destinations.inventario.key);
  const filters = useProductFilters();
  const search = filters.debouncedValue.trim();
  const products = useShopStockProducts({ warehouseId, filterOperators: filters.generateQueries(), filterKey: filters.generateFilterArray(), search });
  const [selected, setSelected] = useState<Selected>(new Map());
  const [labels, setLabels] = useState<SheetLabels>({});
  const [allPages, setAllPages] = useState(false);
  const [sheetOpen, setSheetOpen] = useState(false);
  const [uploadOpen, setUploadOpen] = useState(false);
  const [exporting, setExporting] = useState(false);
  const everyInventory = useAllShopInventories(warehouseId, allPages);
  const { jump } = products;
  useEffect(() => jump(1), [search, jump]);

  useEffect(() => {
    if (!allPages || !everyInventory.data) return;
    const rows = everyInventory.data.filter((row) => row.inventory_suppliers.length > 0);
    setSelected(new Map(rows.map((row) => [row.id, row])));
    setLabels((current) => ({ ...current, ...Object.fromEntries(rows.map((row) => [row.id, { title: row.rel_product?.title ?? '', variant: row.combinationString ?? '' }])) }));
  }, [allPages, everyInventory.data]);

  const toggle = (rows: { inventory: InventoryRecord; title: string; variant: string }[], on: boolean) => {
    setSelected((current) => {
      const next = new Map(current);
      for (const { inventory } of rows) {
        if (on) next.set(inventory.id, inventory);
        else next.delete(inventory.id);
      }
      return next;
    });
    if (on) setLabels((current) => ({ ...current, ...Object.fromEntries(rows.map((row) => [row.inventory.id, { title: row.title, variant: row.variant }])) }));
  };
  const rowsOf = (product: StockProduct) =>
    selectableInventories(product).map((inventory) => ({ inventory, title: product.title, variant: product.products_variants.find((variant) => variant.id === inventory.variantId)?.combinationString ?? inventory.combinationString ?? '' }));

  const upload = useWorkflowMutation<{ fifoMatch: true }, File>({
    mutationFn: uploadInventoryCsv,
    queryKeysToInvalidate: stockQueryKeys,
    socketEventType: ['inventory.csv.processed', 'inventory.csv.failed'],
    interpretEvent: (payload, type) => {
      const { variant, ...text } = csvOutcomeToast(type, payload as { successCount?: unknown; failureCount?: unknown });
      return { isTerminal: true, toast: { ...text, variant } };
    },
    toasts: {
      accepted: { title: 'Procesando CSV de inventario', description: 'El archivo está siendo procesado. Te avisaremos cuando termine.' },
      httpError: { title: 'No se pudo subir el archivo', description: 'Por favor, intentá nuevamente.' },
    },
  });

  const openSheet = () => {
    const rows = startEdit([...selected.values()]);
    const store = useEditInventoryStore.getState();
    store.cleanEditInventory();
    store.setOldInventory(rows);
    store.setInventory(rows);
    setSheetOpen(true);
  };

  const downloadCsv = async () => {
    if (exporting) return;
    await exportInventoryCsv({ rows: [...selected.values()].map((row) => ({ ...row, combinationString: row.combinationString ?? undefined })), warehouseId, businessId }, { toast, setLoading: setExporting });
  };

  return (
    <div className="p-6 pb-0">
      <Breadcrumbs items={crumbs} />
      <PageHeader title="Inventario" subtitle={`(del local ${name})`} />
      <div className="grid gap-3">
        <ProductFilterBar state={filters} />
        <Alert variant="info">
          <AlertDescription>{activeInfo}</AlertDescription>
        </Alert>
        <SelectionBar
          page={products.currentPage}
          onSelectPage={() => toggle(products.items.flatMap(rowsOf), true)}
          allPagesSelected={allPages}
          onToggleAllPages={() => {
            if (allPages) {
              setAllPages(false);
              setSelected(new Map());
            } else setAllPages(true);
          }}
          loadingAllPages={allPages && everyInventory.isFetching}
          count={selected.size}
          onClearAll={() => {
            setAllPages(false);
            setSelected(new Map());
          }}
        />
      </div>
      <div className="mt-4 grid gap-3">
        {!products.query.isLoading && <LeftOutNotice count={products.leftOut} one="producto" many="productos" />}
        {products.query.isLoading || filters.isSearching ? (
          <SpinnerBox />
        ) : products.query.isError ? (
          <MessageAlert message="Ocurrió un error al traer los productos! Por favor, intente más tarde." />
        ) : products.items.length === 0 ? (
          <EmptyState title="No hay productos" text="Este local no tiene productos con inventario." />
        ) : (
          products.items.map((product) => <ProductStockCard key={product.id} product={product} rows={rowsOf(product)} selected={selected} onToggle={toggle} />)
        )}
      </div>
      <ListPager pagination={products} className="mt-4" />
      {/* The footer stands below the list: floating, it covered the rows it acts on. */}
      <footer className="mt-4 flex flex-wrap gap-2 border-t border-slate-200 pt-3 dark:border-slate-800">
        <Button variant="outline" disabled={selected.size === 0 || exporting} onClick={() => void downloadCsv()}>
          Descargar CSV
        </Button>
        {/* Both change stock: only with write on the inventories' key. */}
        {canModify && (
          <>
            <Button variant="outline" onClick={() => setUploadOpen(true)}>
              Subir CSV
            </Button>
            <Button disabled={selected.size === 0} onClick={openSheet}>
              Editar
            </Button>
          </>
        )}
      </footer>
      <EditInventorySheet open={sheetOpen} onOpenChange={setSheetOpen} warehouseId={warehouseId} labels={labels} />
      <CsvUploadDialog open={uploadOpen} onOpenChange={setUploadOpen} upload={(file) => upload.mutateAsync(file)} />
    </div>
  );
}

function ProductStockCard({ product, rows, selected, onToggle }: { product: StockProduct; rows: { inventory: InventoryRecord; title: string; variant: string }[]; selected: Selected; onToggle: (rows: { inventory: InventoryRecord; title: string; variant: string }[], on: boolean) => void }) {
  const [open, setOpen] = useState(false);
  const total = rows.reduce((sum, row) => sum + (row.inventory.stock ?? 0), 0);
  const allTicked = rows.length > 0 && rows.every((row) => selected.has(row.inventory.id));
  const noSuppliers = (product.products_suppliers ?? []).length === 0;
  const variants = product.products_variants.filter((variant) => variant.rel_inventories.some((inventory) => inventory.isActive !== false));
  return (
    <div className="rounded-lg border border-slate-200 bg-white dark:border-slate-800 dark:bg-slate-950" data-testid={`stock-product-${product.id}`}>
      <div className="flex items-center gap-3 p-3">
        <Checkbox aria-label={`Seleccionar ${product.title}`} checked={allTicked} disabled={noSuppliers || rows.length === 0} onCheckedChange={(value) => onToggle(rows, value === true)} />
        <span className="flex h-10 w-10 items-center justify-center overflow-hidden rounded bg-slate-100 text-slate-400">
          {product.image ? <img src={imageSource(product.image)} alt="" className="h-full w-full object-cover" /> : <ImageIcon className="h-4 w-4" aria-hidden />}
        </span>
        <button type="button" className="flex flex-1 items-center justify-between gap-2 text-left" onClick={() => setOpen(!open)} aria-expanded={open}>
          <span className="font-medium">
            {product.title} <span className="text-slate-500">(Stock global: {formatNumber(total)})</span>
          </span>
          <span className="flex items-center gap-2">
            <Badge variant={product.isActive ? 'success-outline' : 'secondary'}>{product.isActive ? 'Activo' : 'Inactivo'}</Badge>
            <ChevronDown className={`h-4 w-4 transition-transform ${open ? 'rotate-180' : ''}`} />
          </span>
        </button>
      </div>
      {open && (
        <div className="grid gap-2 border-t border-slate-100 p-3 dark:border-slate-800">
          {variants.map((variant) => variant.rel_inventories.filter((inventory) => inventory.isActive !== false).map((inventory) => {
            const row = rows.find((candidate) => candidate.inventory.id === inventory.id);
            return <VariantStockCard key={inventory.id} label={variant.combinationString} inventory={inventory} ticked={selected.has(inventory.id)} onTick={row ? (on) => onToggle([row], on) : undefined} />;
          }))}
        </div>
      )}
    </div>
  );
}

function VariantStockCard({ label, inventory, ticked, onTick }: { label: string; inventory: InventoryRecord; ticked: boolean; onTick?: (on: boolean) => void }) {
  const [reservedOpen, setReservedOpen] = useState(false);
  const [historyOpen, setHistoryOpen] = useState(false);
  const low = inventory.stock <= inventory.minStockValue;
  const figure = (title: string, value: number | null | undefined, extra?: React.ReactNode) => (
    <div className="grid text-center">
      <span className="text-xs text-slate-500">{title}</span>
      <span className="font-semibold">{value ?? 0}</span>
      {extra}
    </div>
  );
  return (
    <div className="rounded-md border border-slate-200 p-3 dark:border-slate-700" data-testid={`stock-inventory-${inventory.id}`}>
      <div className="flex flex-wrap items-center gap-4">
        <Checkbox aria-label={`Seleccionar variante ${label}`} checked={ticked} disabled={!onTick} onCheckedChange={(value) => onTick?.(value === true)} />
        <div className="grid min-w-24">
          <span className="text-xs text-slate-500">Variante</span>
          <span className="font-medium">{label === 'NONE' ? 'Única' : label}</span>
        </div>
        {figure('Disponible', inventory.availableStock)}
        <button type="button" className="rounded px-2 hover:bg-slate-100 dark:hover:bg-slate-800" onClick={() => setReservedOpen(true)}>
          {figure('Bloqueado', inventory.reservedStock)}
        </button>
        {figure('Negativo', inventory.oversoldStock)}
        {figure('Total', inventory.stock, low ? <Badge variant="destructive">Bajo mínimo</Badge> : undefined)}
        <Button size="sm" variant="outline" className="ml-auto" onClick={() => setHistoryOpen(true)}>
          <History className="h-4 w-4" /> Ver historial
        </Button>
      </div>
      <p className="mt-3 text-xs font-medium text-slate-500">Proveedores de la variante {label === 'NONE' ? 'Única' : label}:</p>
      <table className="mt-1 w-full text-sm">
        <thead>
          <tr className="text-left text-xs text-slate-500">
            <th className="py-1">Proveedor</th>
            <th className="py-1">Stock disponible</th>
            <th className="py-1">Stock bloqueado</th>
            <th className="py-1">Stock total</th>
          </tr>
        </thead>
        <tbody>
          {inventory.inventory_suppliers.filter((entry) => entry.isActive !== false).map((entry) => (
            <tr key={entry.id} className="border-t border-slate-100 dark:border-slate-800">
              <td className="py-1">{entry.name}</td>
              <td className="py-1">{formatNumber(entry.stock - entry.reservedStock)}</td>
              <td className="py-1">{formatNumber(entry.reservedStock)}</td>
              <td className="py-1">{formatNumber(entry.stock)}</td>
            </tr>
          ))}
        </tbody>
      </table>
      <ReservedStockDialog open={reservedOpen} onOpenChange={setReservedOpen} holds={inventory.reservedStockBy ?? []} />
      <StockHistoryDialog open={historyOpen} onOpenChange={setHistoryOpen} transactions={inventory.inventory_transactions ?? []} />
    </div>
  );
}
