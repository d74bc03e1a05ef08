// "/precios/aumento-masivo": choose the prices of a mass change — by
// product, by variant, the page or every page — download them as CSV or
// upload a price CSV.

import { useMemo, useState } from 'react';
import { useNavigate } from 'react-router';
import type { Price } from '@/domain/pricing/price';
import { exportPriceCsv } from '@/services/export/csv/csv-export';
import { parseMoney } from '@/lib/format/money';
import { parsePercent } from '@/lib/format/percent';
import { useProductFilters } from '@/services/catalog/product-filters';
import { useCustomPricesReader } from '@/services/pricing/custom-prices';
import { usePricedProducts } from '@/services/pricing/priced-products';
import { useUploadPriceCsv } from '@/services/pricing/price-writes';
import { useUser } from '@/services/session/auth-store';
import { Button, LoadingButton } from '@/ui/button';
import { Accordion } from '@/ui/cards';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { Checkbox } from '@/ui/fields';
import { ProductFilterBar } from '@/ui/filters/ProductFilterBar';
import { ListPager } from '@/ui/ListPager';
import { SelectionBar } from '@/ui/selection/SelectionBar';
import { toast } from '@/lib/toast/toast-queue';
import { CsvUploadDialog } from '@/ui/upload/CsvUploadDialog';
import { allSelected, pageSelectable, productSelectable, selectedIds, variantSelectable, withPrices } from '../../logic/price-selection';
import { storedPrice, useEditPricesStore } from '../../stores/edit-prices-store';
import { ProductListFaces } from '../prices/PricesPage';
import { ProductPricesCard } from '../prices/ProductPricesCard';
import { failureSentence } from '@/lib/errors/error-text';
import { destinations } from '@/lib/destinations';

export const massChangePath = destinations.preciosAumentoMasivo.href();

function Tick({ prices, selected, onToggle, label }: { prices: Price[]; selected: ReadonlySet<string>; onToggle: (prices: Price[], on: boolean) => void; label: string }) {
  const checked = allSelected(selected, prices);
  return <Checkbox aria-label={label} checked={checked} disabled={prices.length === 0} onCheckedChange={() => onToggle(prices, !checked)} />;
}

export function MassChangeSelectPage() {
  const navigate = useNavigate();
  const user = useUser();
  const filters = useProductFilters();
  const typed = filters.debouncedValue.trim();
  const list = usePricedProducts({ filters: filters.filters, search: typed });
  const selected = useEditPricesStore((state) => state.oldPrices);
  // "Seleccionar todas las páginas" may hold every price of the shop: its ids are gathered once, not once per tick.
  const ticked = useMemo(() => selectedIds(selected), [selected]);
  const setEditPrices = useEditPricesStore((state) => state.setEditPrices);
  const setOldEditPrices = useEditPricesStore((state) => state.setOldEditPrices);
  const reset = useEditPricesStore((state) => state.resetEditPrices);
  const readAllPages = useCustomPricesReader();
  const [allPages, setAllPages] = useState(false);
  const [loadingAll, setLoadingAll] = useState(false);
  const [exporting, setExporting] = useState(false);
  const [uploadOpen, setUploadOpen] = useState(false);
  const upload = useUploadPriceCsv();

  const select = (prices: readonly Price[]) => {
    const read = prices.map(storedPrice);
    setOldEditPrices(read);
    setEditPrices(read);
  };
  const toggle = (prices: Price[], on: boolean) => {
    setAllPages(false);
    select(withPrices(selected, prices, on));
  };
  const toggleAllPages = async () => {
    if (allPages) {
      setAllPages(false);
      return reset();
    }
    setLoadingAll(true);
    try {
      select(await readAllPages(filters.filters));
      setAllPages(true);
    } catch (error) {
      toast({ title: 'Error', description: failureSentence('Ocurrió un error al cargar los productos', error), variant: 'destructive' });
    } finally {
      setLoadingAll(false);
    }
  };
  const downloadCsv = () =>
    user &&
    exportPriceCsv({ rows: selected.map((price) => ({ ...price, baseCost: parseMoney(price.baseCost), wholesalerProfitMargin: parsePercent(price.wholesalerProfitMargin) })), userId: user.id, businessId: user.businessId ?? '' }, { toast, setLoading: setExporting });

  return (
    <div className="mx-auto grid max-w-6xl gap-4 p-6 pb-0">
      <Breadcrumbs items={[{ name: 'Home', path: '/' }, { name: 'Aumento masivo de precios', path: massChangePath }]} />
      <PageHeader title="Aumento masivo de precios" subtitle="Elige los productos a los cuales modificar el precio de manera masiva" />
      <ProductFilterBar state={filters} />
      <SelectionBar
        page={list.currentPage}
        onSelectPage={() => toggle(pageSelectable(list.items), true)}
        allPagesSelected={allPages}
        loadingAllPages={loadingAll}
        onToggleAllPages={() => void toggleAllPages()}
        // The rows the CSV and the change take: one per selected price, held once.
        count={selected.length}
        onClearAll={() => {
          setAllPages(false);
          reset();
        }}
      />
      <ProductListFaces list={list} typed={typed}>
        <Accordion type="multiple" className="grid gap-2">
          {list.items.map((product) => (
            <ProductPricesCard
              key={product.id}
              product={product}
              leading={<Tick label={`Seleccionar ${product.title}`} prices={productSelectable(product)} selected={ticked} onToggle={toggle} />}
              actions={(variant) => <Tick label={`Seleccionar variante ${variant.combinationString}`} prices={variantSelectable(variant)} selected={ticked} onToggle={toggle} />}
            />
          ))}
        </Accordion>
        {list.totalPages > 1 && <ListPager pagination={list} />}
      </ProductListFaces>
      {/* The footer stands below the list: floating, it covered the rows it acts on. */}
      <footer className="flex flex-wrap justify-end gap-2 border-t border-slate-200 pt-4 dark:border-slate-800">
        <LoadingButton variant="outline" loading={exporting} disabled={selected.length === 0 || exporting} onClick={() => void downloadCsv()}>
          Descargar CSV
        </LoadingButton>
        <Button variant="outline" onClick={() => setUploadOpen(true)}>
          Subir CSV
        </Button>
        <Button disabled={selected.length === 0} onClick={() => navigate(`${massChangePath}/modificar-seleccionados`)}>
          Modificar seleccionados
        </Button>
      </footer>
      <CsvUploadDialog open={uploadOpen} onOpenChange={setUploadOpen} upload={(file) => upload.mutateAsync(file)} />
    </div>
  );
}
