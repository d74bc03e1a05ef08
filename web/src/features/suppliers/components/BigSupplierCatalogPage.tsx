// A big supplier's catalogue as a connected shop sees it: pick products on
// any page and import them into the shop's own catalogue, joining same-named
// products or importing them as new ones.

import { ArrowLeft, PackageSearch, Search } from 'lucide-react';
import { useEffect, useState } from 'react';
import { useNavigate, useParams } from 'react-router';
import { useAccess } from '@/app/access/use-access';
import { counted, mergeMap, twinsOf, type ConflictChoice, type ImportConflict } from '@/domain/b2b/import-conflicts';
import { useDebouncedSearch } from '@/lib/hooks/use-debounced-search';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { titleSearch, useBigSupplierProductIds, useBigSupplierProducts, type BigSupplierProduct } from '@/services/big-suppliers/big-supplier-products';
import { checkImportConflicts, useImportBigSupplierProducts } from '@/services/big-suppliers/big-supplier-import';
import { MessageAlert } from '@/ui/alert';
import { Badge } from '@/ui/badge';
import { Button, LoadingButton } from '@/ui/button';
import { BigSupplierProductRow } from '@/ui/big-suppliers/BigSupplierProductRow';
import { ConfirmDialog } from '@/ui/confirm-dialog';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { EmptyState } from '@/ui/empty-state';
import { SpinnerBox } from '@/ui/feedback';
import { Input } from '@/ui/input';
import { ListPager } from '@/ui/ListPager';
import { SelectionBar } from '@/ui/selection/SelectionBar';
import { useCatalogSelection } from '../hooks/use-catalog-selection';
import { ImportConflictsSheet } from './ImportConflictsSheet';
import { destinations } from '@/lib/destinations';

const bigSuppliersTab = `${destinations.proveedores.href()}?tab=big-suppliers`;
const byTitle = { operator: 'order_by', fieldName: 'title', value: 'asc' } as const;

export function BigSupplierCatalogPage() {
  const { supplierId } = useParams();
  const navigate = useNavigate();
  const { canModify } = useAccess(destinations.proveedores.key);
  const search = useDebouncedSearch();
  const products = useBigSupplierProducts({ bigSupplierId: supplierId, operators: [...titleSearch(search.debouncedValue), byTitle], uniqueQuery: [search.debouncedValue] });
  const selection = useCatalogSelection();
  const [view, setView] = useState<'all' | 'selected'>('all');
  const [allRequested, setAllRequested] = useState(false);
  const allIds = useBigSupplierProductIds({ bigSupplierId: supplierId, search: search.debouncedValue, enabled: allRequested });
  const [dialog, setDialog] = useState<'confirm' | 'conflicts' | null>(null);
  const [conflicts, setConflicts] = useState<ImportConflict[]>([]);
  const [choices, setChoices] = useState<Record<string, ConflictChoice>>({});
  const [checking, setChecking] = useState(false);
  const importing = useImportBigSupplierProducts();

  const { addIds } = selection;
  useEffect(() => {
    if (!allRequested || !allIds.data) return;
    addIds(allIds.data.map((row) => row.id));
    setAllRequested(false);
  }, [allRequested, allIds.data, addIds]);

  const pageRows = products.items;
  const pageChosen = pageRows.length > 0 && pageRows.every((product) => selection.ids.has(product.id));
  const allPagesSelected = Boolean(allIds.data && allIds.data.length > 0 && allIds.data.every((row) => selection.ids.has(row.id)));
  const count = selection.ids.size;
  const rows = view === 'selected' ? selection.seen : pageRows;

  const reset = () => {
    selection.clear();
    setView('all');
  };

  const check = useSingleFlight(async () => {
    if (!supplierId || count === 0) return;
    setChecking(true);
    try {
      const found = await checkImportConflicts(supplierId, [...selection.ids]);
      setConflicts(found);
      setChoices({});
      setDialog(twinsOf(found).length > 0 ? 'conflicts' : 'confirm');
    } catch (error) {
      // A failed check does not stop the import: the plain confirmation asks instead.
      console.error('Import conflict check failed:', error);
      setConflicts([]);
      setDialog('confirm');
    } finally {
      setChecking(false);
    }
  });

  const runImport = useSingleFlight(async (map: Record<string, string>) => {
    if (!supplierId) return;
    await importing.mutateAsync({ supplierId, productIds: [...selection.ids], mergeMap: map });
    setDialog(null);
    reset();
  });

  return (
    <div className="grid gap-4 p-6">
      <Breadcrumbs
        items={[
          { name: 'Home', path: '/' },
          { name: 'Proveedores', path: bigSuppliersTab },
          { name: 'Catálogo', path: destinations.bigSupplierCatalogo.href({ supplierId: supplierId ?? '' }) },
        ]}
      />
      <PageHeader
        title="Catálogo del Proveedor"
        actions={
          <Button variant="outline" onClick={() => navigate(bigSuppliersTab)}>
            <ArrowLeft className="h-4 w-4" /> Volver
          </Button>
        }
      />

      <div className="flex flex-wrap items-center gap-3">
        <div className="relative min-w-64 flex-1">
          <Search className="pointer-events-none absolute left-3 top-1/2 h-4 w-4 -translate-y-1/2 text-slate-400" aria-hidden />
          <Input className="pl-9" placeholder="Buscar productos..." value={search.inputValue} onChange={search.handleInputChange} aria-label="Buscar productos" />
        </div>
        <div className="flex rounded-md border border-slate-200 p-0.5 dark:border-slate-700" role="tablist">
          <Button size="sm" variant={view === 'all' ? 'default' : 'ghost'} role="tab" aria-selected={view === 'all'} onClick={() => setView('all')}>
            Todos
          </Button>
          <Button size="sm" variant={view === 'selected' ? 'default' : 'ghost'} role="tab" aria-selected={view === 'selected'} disabled={count === 0} onClick={() => setView('selected')}>
            Ver seleccionados <Badge variant="secondary">{count}</Badge>
          </Button>
        </div>
        {canModify ? (
          <LoadingButton loading={checking || importing.isPending} disabled={count === 0} onClick={() => void check()}>
            Importar seleccionados ({count})
          </LoadingButton>
        ) : null}
      </div>

      <SelectionBar
        page={products.currentPage}
        onSelectPage={() => selection.setChosen(pageRows, !pageChosen)}
        allPagesSelected={allPagesSelected}
        onToggleAllPages={() => {
          if (allPagesSelected) reset();
          else setAllRequested(true);
        }}
        loadingAllPages={allRequested}
        count={count}
        onClearAll={reset}
        disabled={view === 'selected' || pageRows.length === 0}
      />

      {view === 'all' && products.query.isPending && supplierId ? (
        <SpinnerBox />
      ) : view === 'all' && products.query.isError ? (
        <MessageAlert message="Ocurrió un error al traer los productos. Por favor, intente más tarde." />
      ) : rows.length === 0 ? (
        view === 'selected' ? (
          <EmptyState icon={<PackageSearch className="h-10 w-10" aria-hidden />} title="No hay productos seleccionados" text="Selecciona productos de la lista para verlos aquí." />
        ) : (
          <EmptyState
            icon={<PackageSearch className="h-10 w-10" aria-hidden />}
            title="No hay productos"
            text={search.debouncedValue ? `No hay productos que coincidan con "${search.debouncedValue}"` : 'Este proveedor no tiene productos disponibles en su catálogo.'}
          />
        )
      ) : (
        <ul className="grid gap-2">
          {rows.map((product: BigSupplierProduct) => (
            <BigSupplierProductRow
              key={product.id}
              product={product}
              selected={selection.ids.has(product.id)}
              onSelectedChange={(chosen) => selection.setChosen([product], chosen)}
              badges={selection.ids.has(product.id) ? <Badge variant="info">Seleccionado</Badge> : null}
            />
          ))}
        </ul>
      )}
      {view === 'all' ? <ListPager pagination={products} /> : null}

      <ConfirmDialog
        open={dialog === 'confirm'}
        onOpenChange={(open) => importing.isPending || setDialog(open ? 'confirm' : null)}
        title="Confirmar importación"
        description={`Vas a importar ${counted(count, 'producto')} de este proveedor a tu catálogo local. Este proceso puede tardar unos minutos dependiendo de la cantidad de productos.`}
        confirmText="Confirmar importación"
        loading={importing.isPending}
        onConfirm={() => void runImport({})}
      />
      <ImportConflictsSheet
        open={dialog === 'conflicts'}
        onOpenChange={(open) => setDialog(open ? 'conflicts' : null)}
        conflicts={conflicts}
        choices={choices}
        onChoose={(id, choice) => setChoices((current) => ({ ...current, [id]: choice }))}
        importing={importing.isPending}
        onConfirm={() => void runImport(mergeMap(conflicts, choices))}
      />
    </div>
  );
}
