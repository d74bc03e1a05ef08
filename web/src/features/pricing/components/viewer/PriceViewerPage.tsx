// "/precios/listas-de-precios": what a chosen client pays for each variant,
// by its retail plan or list, or as a wholesale client by its wholesale plan;
// nothing is saved here.

import { useMemo, useState } from 'react';
import { Link } from 'react-router';
import type { WholesalePlan } from '@/domain/sales/pricing-records';
import { formatMoney } from '@/lib/format/money';
import { formatNumber } from '@/lib/format/numbers';
import { failedReads } from '@/lib/hooks/failed-reads';
import { useProductFilters } from '@/services/catalog/product-filters';
import { variantLabel } from '@/services/catalog/catalog-text';
import { buyerTypeOf, fullName, type Buyer } from '@/services/people/buyer';
import { useBuyers } from '@/services/people/use-buyers';
import { usePricedProducts, type ProductRecord, type ProductVariantRecord } from '@/services/pricing/priced-products';
import { useCheckoutFees, useRetailLists, useRetailPlans, useWholesalePlans } from '@/services/pricing/pricing-reads';
import { Alert, MessageAlert } from '@/ui/alert';
import { Button } from '@/ui/button';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { SpinnerBox } from '@/ui/feedback';
import { ProductFilterBar } from '@/ui/filters/ProductFilterBar';
import { ListPager } from '@/ui/ListPager';
import { SearchChoice, type SearchChoiceOption } from '@/ui/pickers/SearchChoice';
import { Switch } from '@/ui/switch';
import { EmptyFace } from '@/ui/ResultFaces';
import { WindowedRows } from '@/ui/windowed/WindowedRows';
import { qualifyingWholesalePlans, retailViewerPrice, viewerFigures, wholesaleViewerPrice, type DialogInput } from '../../logic/price-viewer';
import { PriceDialog, StockDialog } from './ViewerDialogs';
import { imageSource } from '@/lib/files/image-source';
import { destinations } from '@/lib/destinations';

const pageSizes = [10, 25, 50, 100] as const;
type PageSize = (typeof pageSizes)[number] | 'all';

type Opened = { kind: 'stock'; variant: ProductVariantRecord } | { kind: 'price'; product: ProductRecord; variant: ProductVariantRecord };

function supplierOf(product: ProductRecord): string | null {
  const suppliers = product.products_suppliers ?? [];
  return (suppliers.find((link) => Number(link.priority) === 1) ?? suppliers[0])?.supplierId ?? null;
}

// The client choice's options, made once per answer and kept by its identity: the screen opened
// again on the same answer finds its options' search texts already folded.
const buyerOptionsByAnswer = new WeakMap<readonly Buyer[], SearchChoiceOption[]>();

function buyerOptionsOf(buyers: readonly Buyer[]): SearchChoiceOption[] {
  let options = buyerOptionsByAnswer.get(buyers);
  if (!options) {
    options = buyers.map((entry) => ({ value: entry.id, label: fullName(entry), detail: buyerTypeOf(entry) === 'wholesaler' ? 'Mayorista' : 'Minorista' }));
    buyerOptionsByAnswer.set(buyers, options);
  }
  return options;
}

export function PriceViewerPage() {
  const filters = useProductFilters();
  const typed = filters.debouncedValue.trim();
  const [pageSize, setPageSize] = useState<PageSize>(10);
  const [buyerId, setBuyerId] = useState<string>();
  const [listId, setListId] = useState<string>();
  const [usePlans, setUsePlans] = useState(false);
  const [opened, setOpened] = useState<Opened>();
  const products = usePricedProducts({ filters: filters.filters, search: typed, hasPagination: pageSize !== 'all' });
  const buyers = useBuyers({ hasPagination: false });
  const lists = useRetailLists({ hasPagination: false });
  const retailPlans = useRetailPlans();
  const wholesalePlans = useWholesalePlans({ hasPagination: false });
  const fees = useCheckoutFees({ hasPagination: false });

  // Every client of the shop is read: its options are made once per answer.
  const buyerOptions = buyerOptionsOf(buyers.items);
  const buyer = useMemo(() => buyers.items.find((entry) => entry.id === buyerId), [buyers.items, buyerId]);
  const wholesale = buyer ? buyerTypeOf(buyer) === 'wholesaler' : false;
  const clientLists = buyerId ? lists.items.filter((list) => list.isActive && (list.price_list_buyers ?? []).some((link) => link.buyerId === buyerId)) : [];
  const list = clientLists.find((entry) => entry.id === listId);
  const myWholesalePlans = buyerId ? wholesalePlans.items.filter((plan) => plan.isActive && (plan.price_wholesaler_plan_buyers ?? []).some((link) => link.buyerId === buyerId)) : [];

  const chooseBuyer = (id: string | undefined) => {
    setBuyerId(id);
    // Another client's lists are not this one's.
    setListId(undefined);
    if (!id) setUsePlans(false);
  };
  const clear = () => {
    chooseBuyer(undefined);
    setUsePlans(false);
  };
  const changeSize = (size: PageSize) => {
    setPageSize(size);
    if (size !== 'all') products.setItemsPerPage(size);
  };

  const priceOf = (product: ProductRecord, variant: ProductVariantRecord) => {
    const figures = viewerFigures(product, variant);
    if (wholesale && buyerId) {
      return wholesaleViewerPrice({ figures, variantId: variant.id, supplierId: supplierOf(product), brandId: product.brandId, buyerId, plans: myWholesalePlans, list, usePlans });
    }
    return retailViewerPrice({ price: figures.price, productId: product.id, buyerId, plans: retailPlans.items, list, usePlans });
  };

  const dialogInput = (product: ProductRecord, variant: ProductVariantRecord): DialogInput => ({
    prices: (variant.rel_prices ?? []).filter((price) => price.isActive),
    productId: product.id,
    variantId: variant.id,
    brandId: product.brandId,
    buyerId,
    wholesale,
    usePlans,
    retailPlans: retailPlans.items,
    list,
  });
  const dialogPlans = (product: ProductRecord, variant: ProductVariantRecord): WholesalePlan[] =>
    buyerId && wholesale && usePlans ? qualifyingWholesalePlans(myWholesalePlans, buyerId, variant.id, supplierOf(product), product.brandId) : [];

  let notice: [string, string] | undefined;
  if (wholesale && !usePlans) notice = ['Como seleccionaste un cliente mayorista, los precios mostrados son los precios de venta mayorista (costo final + porcentaje de ganancia mayorista).', 'En la tabla verás el precio del proveedor con mayor prioridad.'];
  if (wholesale && usePlans) notice = ['Al seleccionar un cliente mayorista y aplicar planes, verás el costo final del producto con el plan aplicado.', 'En caso de que exista más de un plan, se aplicará el primero. Podrás ver el precio con otro plan al hacer click dentro de la celda de precio.'];
  if (!wholesale && usePlans) notice = ['Al aplicar planes, verás el precio final del producto con el plan aplicado.', 'En caso de que exista más de un plan, se aplicará el primero.'];

  const rows = useMemo(() => products.items.flatMap((product) => (product.products_variants ?? []).filter((variant) => variant.isActive).map((variant) => ({ product, variant }))), [products.items]);
  const reads = failedReads([products.query, lists.query, retailPlans.query, wholesalePlans.query, buyers.query]);
  const failure = products.query.isError
    ? 'Ocurrió un error al traer los productos! Por favor, intente más tarde.'
    : lists.query.isError || retailPlans.query.isError || wholesalePlans.query.isError
      ? 'Ocurrió un error al traer las listas de precios! Por favor, intente más tarde.'
      : buyers.query.isError
        ? 'Ocurrió un error al traer los compradores! Por favor, intente más tarde.'
        : undefined;

  return (
    <div className="mx-auto grid max-w-6xl gap-4 p-6">
      <Breadcrumbs items={[{ name: 'Home', path: '/' }, { name: 'Listas de precios', path: destinations.preciosListasDePrecios.href() }]} />
      <PageHeader title="Listas de precios" />
      <ProductFilterBar state={filters} />
      <div className="grid items-center gap-3 md:grid-cols-[1fr_1fr_auto_auto_auto]">
        <SearchChoice
          label="Seleccionar cliente"
          placeholder="Buscar cliente..."
          emptyText="No se encontraron clientes..."
          value={buyerId}
          onChange={chooseBuyer}
          options={buyerOptions}
          loading={buyers.query.isPending}
        />
        <SearchChoice
          label="Seleccionar lista"
          placeholder="Buscar lista..."
          emptyText="No se encontraron listas..."
          value={listId}
          onChange={setListId}
          disabled={!buyerId}
          options={clientLists.map((entry) => ({ value: entry.id, label: entry.name }))}
        />
        <div className={`flex items-center gap-3 ${buyerId ? '' : 'opacity-50'}`}>
          <Switch id="viewer-plans" checked={usePlans} disabled={!buyerId} onCheckedChange={setUsePlans} />
          <label htmlFor="viewer-plans" className="text-sm text-slate-700 dark:text-slate-300">
            Agregar plan a los productos
          </label>
        </div>
        <select aria-label="Cantidad por página" className="h-9 rounded-md border border-slate-300 bg-white px-2 text-sm dark:border-slate-700 dark:bg-slate-950" value={String(pageSize)} onChange={(event) => changeSize(event.target.value === 'all' ? 'all' : (Number(event.target.value) as PageSize))}>
          {pageSizes.map((size) => (
            <option key={size} value={size}>
              Ver {size}
            </option>
          ))}
          <option value="all">Ver todos</option>
        </select>
        <Button variant="outline" onClick={clear}>
          Limpiar filtros
        </Button>
      </div>
      {notice && (
        <Alert variant="info">
          <div>
            <p>{notice[0]}</p>
            <p>{notice[1]}</p>
          </div>
        </Alert>
      )}
      {failure ? (
        <MessageAlert message={failure} onRetry={reads.retry} retrying={reads.retrying} />
      ) : products.query.isLoading ? (
        <SpinnerBox />
      ) : rows.length === 0 ? (
        <EmptyFace title="No se encontraron productos..." text={typed ? 'Por favor, intente con otro término de búsqueda o seleccione otro filtro.' : ''} />
      ) : (
        <div className="overflow-x-auto rounded-lg border border-slate-200 bg-white dark:border-slate-800 dark:bg-slate-950">
          <table className="w-full text-sm">
            <thead className="bg-slate-50 text-left dark:bg-slate-900">
              <tr>
                {['Imagen', 'Marca', 'Producto', 'Variante', 'Precio', 'Stock'].map((head) => (
                  <th key={head} className="px-3 py-2 font-medium">
                    {head}
                  </th>
                ))}
              </tr>
            </thead>
            {/* "Ver todos" may be the whole catalogue: only the rows in view are drawn. */}
            <WindowedRows
              as="tbody"
              scroll="page"
              items={rows}
              keyOf={({ variant }) => variant.id}
              estimate={53}
              renderRow={({ product, variant }) => {
                const figures = viewerFigures(product, variant);
                return (
                  <tr className="border-t border-slate-100 dark:border-slate-800" data-testid="viewer-row">
                    <td className="px-3 py-2">{product.image ? <img src={imageSource(product.image)} alt="" className="h-9 w-9 rounded object-cover" /> : <span className="block h-9 w-9 rounded bg-slate-100 dark:bg-slate-800" />}</td>
                    <td className="px-3 py-2">{product.rel_brand?.name ?? ''}</td>
                    <td className="px-3 py-2 font-medium">{product.title}</td>
                    <td className="px-3 py-2">{variantLabel(variant.combinationString, 'Única')}</td>
                    {product.isActive ? (
                      <>
                        <td className="px-3 py-2">
                          {figures.hasPrices ? (
                            <button type="button" className="font-semibold tabular-nums underline-offset-2 hover:underline" data-testid="viewer-price" onClick={() => setOpened({ kind: 'price', product, variant })}>
                              {formatMoney(priceOf(product, variant))}
                            </button>
                          ) : (
                            <span className="tabular-nums text-slate-500" title="Sin precios">
                              {formatMoney(0)}
                            </span>
                          )}
                        </td>
                        <td className="px-3 py-2">
                          {figures.stock > 0 ? (
                            <button type="button" className="tabular-nums underline-offset-2 hover:underline" onClick={() => setOpened({ kind: 'stock', variant })}>
                              {formatNumber(figures.stock)}
                            </button>
                          ) : (
                            <span className="tabular-nums">{formatNumber(figures.stock)}</span>
                          )}
                        </td>
                      </>
                    ) : (
                      <td colSpan={2} className="px-3 py-2 text-slate-500">
                        Este producto está inactivo{' '}
                        <Link className="font-medium text-sky-700 underline" to={`${destinations.inventarioProductos.href()}?productId=${encodeURIComponent(product.id)}`}>
                          Activar
                        </Link>
                      </td>
                    )}
                  </tr>
                );
              }}
            />
          </table>
        </div>
      )}
      {pageSize !== 'all' && products.totalPages > 1 && <ListPager pagination={products} />}
      {opened?.kind === 'stock' && <StockDialog variant={opened.variant} onClose={() => setOpened(undefined)} />}
      {opened?.kind === 'price' && (
        <PriceDialog
          title={opened.product.title}
          variantText={variantLabel(opened.variant.combinationString, 'Única')}
          input={dialogInput(opened.product, opened.variant)}
          plans={dialogPlans(opened.product, opened.variant)}
          fees={fees.items}
          onClose={() => setOpened(undefined)}
        />
      )}
    </div>
  );
}
