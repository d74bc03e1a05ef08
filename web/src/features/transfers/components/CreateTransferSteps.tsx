// The three steps of "Crear solicitud de transferencia": the two shops, the
// sending shop's products, and the quantity of each.

import { ImageIcon, Trash2 } from 'lucide-react';
import { useEffect } from 'react';
import { useProductFilters } from '@/services/catalog/product-filters';
import { shopAddressText, useActiveWarehouses, type ShopRecord } from '@/services/catalog/warehouses';
import { useShopStockProducts, type StockProduct } from '@/services/inventory/inventory-reads';
import { Alert, AlertDescription, AlertTitle, PickerReadFailure } from '@/ui/alert';
import { Button } from '@/ui/button';
import { SpinnerBox } from '@/ui/feedback';
import { Checkbox } from '@/ui/fields';
import { ProductFilterBar } from '@/ui/filters/ProductFilterBar';
import { imageSource } from '@/lib/files/image-source';
import { ListPager } from '@/ui/ListPager';
import { SearchChoice } from '@/ui/pickers/SearchChoice';
import { variantTitle } from '../logic/transfer-records';
import { chooseShop, setLineQuantity, toggleLine, type RequestedLine, type TransferRequest } from '../logic/transfer-request';
import { variantLabel } from '@/services/catalog/catalog-text';
import { NumberStepper } from './NumberStepper';

type StepProps = { request: TransferRequest; onChange: (next: TransferRequest) => void };

export const shopName = (shops: readonly ShopRecord[], id: string | undefined) => shops.find((shop) => shop.id === id)?.name ?? '';

function ShopField({ title, hint, shops, value, other, onChange }: { title: string; hint: string; shops: readonly ShopRecord[]; value?: string; other?: string; onChange: (id: string | undefined) => void }) {
  const options = shops.filter((shop) => shop.id !== other).map((shop) => ({ value: shop.id, label: shop.name, detail: shopAddressText(shop.address) || 'Sin dirección' }));
  return (
    <div className="grid content-start gap-1.5">
      <span className="text-sm font-semibold">{title}</span>
      <span className="text-sm text-slate-500">{hint}</span>
      <SearchChoice label="Selecciona un local..." placeholder="Buscar local..." emptyText="No se encontraron locales..." options={options} value={value} onChange={onChange} />
    </div>
  );
}

export function ShopsStep({ request, onChange }: StepProps) {
  const shops = useActiveWarehouses({ everyShop: true });
  const rows = shops.data ?? [];
  // With one shop only, it is shown chosen as the asking one.
  const single = rows.length === 1 ? rows[0] : undefined;
  useEffect(() => {
    if (single && !request.askingId) onChange(chooseShop(request, 'askingId', single.id));
  }, [single, request, onChange]);
  if (shops.isError) return <PickerReadFailure read={shops} title="Error al cargar locales" sentence="Hubo un error al cargar los locales" />;
  if (shops.isPending) return <SpinnerBox />;
  return (
    <div className="grid gap-4">
      {single && (
        <Alert variant="warning">
          <AlertTitle>Solo hay un local disponible</AlertTitle>
          <AlertDescription>No hay más locales disponibles para seleccionar</AlertDescription>
        </Alert>
      )}
      <div className="grid gap-6 md:grid-cols-2">
        <ShopField title="Local solicitante" hint="Selecciona el local que solicita la mercadería" shops={rows} value={request.askingId} other={request.sendingId} onChange={(id) => onChange(chooseShop(request, 'askingId', id))} />
        <ShopField title="Local destinatario" hint="Selecciona el local que enviará la mercadería" shops={rows} value={request.sendingId} other={request.askingId} onChange={(id) => onChange(chooseShop(request, 'sendingId', id))} />
      </div>
    </div>
  );
}

function ProductCard({ product, request, onChange }: StepProps & { product: StockProduct }) {
  return (
    <li className="edge-raised grid gap-2 rounded-lg border border-slate-200 bg-white p-3 dark:border-slate-800 dark:bg-slate-950" data-testid={`transfer-product-${product.id}`}>
      <div className="flex items-center gap-3">
        {product.image ? <img src={imageSource(product.image)} alt="" className="h-10 w-10 rounded object-cover" /> : <ImageIcon className="h-10 w-10 text-slate-300" aria-hidden />}
        <span className="font-medium">{product.title}</span>
      </div>
      <span className="text-sm text-slate-600 dark:text-slate-400">Variantes disponibles:</span>
      <ul className="grid gap-1.5">
        {product.products_variants.flatMap((variant) =>
          variant.rel_inventories.slice(0, 1).map((inventory) => {
            const id = `variant-${inventory.id}`;
            const checked = request.lines.some((line) => line.inventoryId === inventory.id);
            const line = { inventoryId: inventory.id, productId: product.id, title: product.title, variant: variant.combinationString, image: product.image, availableStock: inventory.availableStock ?? 0 };
            return (
              <li key={inventory.id} className="flex items-center gap-2 text-sm">
                <Checkbox id={id} checked={checked} onCheckedChange={(on) => onChange(toggleLine(request, line, on === true))} />
                <label htmlFor={id}>
                  {variantLabel(variant.combinationString)} <span className="text-slate-500">(Stock en el local destinatario: {inventory.availableStock ?? 0})</span>
                </label>
              </li>
            );
          }),
        )}
      </ul>
    </li>
  );
}

function AddedLines({ request, onChange }: StepProps) {
  return (
    <section className="grid content-start gap-2" aria-label="Productos agregados">
      <h3 className="text-sm font-semibold">Productos agregados:</h3>
      {request.lines.length === 0 ? (
        <p className="text-sm text-slate-500">No hay productos agregados...</p>
      ) : (
        <ul className="grid gap-1.5">
          {request.lines.map((line) => (
            <li key={line.inventoryId} className="flex items-center justify-between gap-2 rounded bg-slate-50 px-3 py-1.5 text-sm dark:bg-slate-900">
              <span className="truncate">{variantTitle(line.title, line.variant)}</span>
              <Button size="icon" variant="ghost" className="h-7 w-7" aria-label={`Quitar ${variantTitle(line.title, line.variant)}`} onClick={() => onChange(toggleLine(request, line, false))}>
                <Trash2 className="h-4 w-4" />
              </Button>
            </li>
          ))}
        </ul>
      )}
    </section>
  );
}

export function ProductsStep({ request, onChange, askingName, sendingName }: StepProps & { askingName: string; sendingName: string }) {
  const filters = useProductFilters();
  const search = filters.debouncedValue.trim();
  // Nothing is listed until the user searches or filters: a shop may hold thousands of products.
  const products = useShopStockProducts({ warehouseId: request.sendingId ?? '', filterOperators: filters.generateQueries(), filterKey: ['transfer', ...filters.generateFilterArray()], search, enabled: !filters.hasNoFilters });
  const { jump } = products;
  useEffect(() => jump(1), [search, jump]);
  return (
    <div className="grid gap-4">
      <div className="grid gap-2 rounded-md border border-sky-200 bg-sky-50 p-3 text-sm text-sky-900 dark:border-sky-900 dark:bg-sky-950 dark:text-sky-100">
        <div className="flex flex-wrap gap-x-6 gap-y-1">
          <span>
            Solicita <strong>{askingName}</strong>
          </span>
          <span>
            Envía <strong>{sendingName}</strong>
          </span>
        </div>
        <p>
          {askingName} le está solicitando productos a {sendingName}. Selecciona los productos que deseas solicitar.
        </p>
      </div>
      <div className="grid gap-4 lg:grid-cols-[minmax(0,1fr)_18rem]">
        <div className="grid content-start gap-3">
          <ProductFilterBar state={filters} />
          {filters.hasNoFilters ? (
            <p className="text-sm text-slate-500">Ingresa un valor en el campo de búsqueda para ver los resultados...</p>
          ) : products.query.isError ? (
            <PickerReadFailure read={products.query} title="Error al cargar productos" sentence="Hubo un error al cargar los productos" />
          ) : products.query.isLoading ? (
            <SpinnerBox />
          ) : products.items.length === 0 ? (
            <p className="text-sm text-slate-500">No se encontraron productos en {sendingName}.</p>
          ) : (
            <>
              <ul className="grid gap-2">
                {products.items.map((product) => (
                  <ProductCard key={product.id} product={product} request={request} onChange={onChange} />
                ))}
              </ul>
              {products.totalPages > 1 && <ListPager pagination={products} />}
            </>
          )}
        </div>
        <AddedLines request={request} onChange={onChange} />
      </div>
    </div>
  );
}

function QuantityLine({ line, request, onChange }: StepProps & { line: RequestedLine }) {
  return (
    <li className="flex flex-wrap items-center gap-3 rounded-lg border border-slate-200 p-3 dark:border-slate-800" data-testid={`transfer-line-${line.inventoryId}`}>
      {line.image ? <img src={imageSource(line.image)} alt="" className="h-10 w-10 rounded object-cover" /> : <ImageIcon className="h-10 w-10 text-slate-300" aria-hidden />}
      <div className="grid min-w-0 flex-1">
        <span className="font-medium">{variantTitle(line.title, line.variant)}</span>
        <span className="text-sm text-slate-500">Stock en el local destinatario: {line.availableStock}</span>
      </div>
      <NumberStepper label={`Cantidad de ${variantTitle(line.title, line.variant)}`} value={line.quantity} min={1} onChange={(quantity) => onChange(setLineQuantity(request, line.inventoryId, quantity))} />
    </li>
  );
}

export function QuantitiesStep({ request, onChange }: StepProps) {
  return (
    <ul className="grid gap-2">
      {request.lines.map((line) => (
        <QuantityLine key={line.inventoryId} line={line} request={request} onChange={onChange} />
      ))}
    </ul>
  );
}

