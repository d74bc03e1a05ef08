// The publish drawer: choose products of the business's own catalogue, then
// an optional extra margin, and publish them to the B2B catalogue. Both the
// published products page and the configuration's big-supplier stage open it.

import { useState } from 'react';
import { useAccess } from '@/app/access/use-access';
import { counted } from '@/domain/b2b/import-conflicts';
import { useDebouncedSearch } from '@/lib/hooks/use-debounced-search';
import { readPercent } from '@/lib/format/percent';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { usePublishBigSupplierProducts } from '@/services/big-suppliers/big-supplier-publishing';
import { useProducts, type Product } from '@/services/catalog/catalog-lists';
import { Button, LoadingButton, type ButtonVariant } from '@/ui/button';
import { Checkbox } from '@/ui/fields';
import { Input } from '@/ui/input';
import { Sheet } from '@/ui/sheet';
import { destinations } from '@/lib/destinations';
import { PickerReadFailure } from '@/ui/alert';

/** The typed extra margin: absent when empty, refused when not a number of at least 0. */
export function extraMargin(text: string): { value?: number } | { error: string } {
  if (!text.trim()) return {};
  const value = readPercent(text);
  return value === undefined || value < 0 ? { error: 'El margen extra debe ser un número mayor o igual a 0' } : { value };
}

const activeCount = (product: Product) => product.variants.filter((variant) => variant.isActive).length;

export function PublishProductsDrawer({ open, onOpenChange }: { open: boolean; onOpenChange: (open: boolean) => void }) {
  const [step, setStep] = useState<'select' | 'configure'>('select');
  const [chosen, setChosen] = useState<ReadonlySet<string>>(new Set());
  const [margin, setMargin] = useState('');
  const publishing = usePublishBigSupplierProducts();
  const margined = extraMargin(margin);

  const publish = useSingleFlight(async () => {
    if ('error' in margined || chosen.size === 0) return;
    await publishing.mutateAsync({ productIds: [...chosen], extraMarginPercent: margined.value });
    setStep('select');
    setChosen(new Set());
    setMargin('');
    onOpenChange(false);
  });

  return (
    <Sheet open={open} onOpenChange={(next) => publishing.isPending || onOpenChange(next)} side="right" title="Publicar productos" className="w-full max-w-lg">
      <div className="grid gap-1 border-b border-slate-200 p-4 pr-10 dark:border-slate-800">
        <h2 className="text-lg font-semibold">{step === 'select' ? 'Seleccionar productos' : 'Configurar y publicar'}</h2>
        <p className="text-sm text-slate-500">Paso {step === 'select' ? 1 : 2} de 2</p>
      </div>
      {step === 'select' ? (
        <ProductChoice chosen={chosen} onChosenChange={setChosen} onNext={() => setStep('configure')} />
      ) : (
        <div className="flex flex-1 flex-col">
          <div className="grid flex-1 content-start gap-4 overflow-y-auto p-4">
            <div className="flex items-center justify-between rounded-lg border border-slate-200 p-3 text-sm dark:border-slate-700">
              <span className="font-medium">Productos seleccionados</span>
              <span data-testid="publish-count">{counted(chosen.size, 'producto')}</span>
            </div>
            <Input
              id="publish-extra-margin"
              label="Margen extra (%)"
              squared
              inputMode="decimal"
              placeholder="0"
              value={margin}
              onChange={(event) => setMargin(event.target.value)}
              helperText="Se usará el precio mayorista actual de cada producto. Opcionalmente podés agregar un margen extra."
              errors={'error' in margined ? [margined.error] : []}
            />
          </div>
          <div className="flex justify-between gap-2 border-t border-slate-200 p-4 dark:border-slate-800">
            <Button variant="outline" disabled={publishing.isPending} onClick={() => setStep('select')}>
              Volver
            </Button>
            <LoadingButton loading={publishing.isPending} disabled={'error' in margined || chosen.size === 0} onClick={() => void publish()}>
              Publicar productos
            </LoadingButton>
          </div>
        </div>
      )}
    </Sheet>
  );
}

function ProductChoice({ chosen, onChosenChange, onNext }: { chosen: ReadonlySet<string>; onChosenChange: (ids: ReadonlySet<string>) => void; onNext: () => void }) {
  const search = useDebouncedSearch();
  const products = useProducts({ search: search.debouncedValue || undefined, extraKey: ['b2b-publish'] });
  const rows = products.items;
  const onPage = rows.filter((product) => chosen.has(product.id)).length;
  const pageState = rows.length > 0 && onPage === rows.length ? true : onPage > 0 ? 'indeterminate' : false;
  const choose = (ids: string[], on: boolean) => {
    const next = new Set(chosen);
    for (const id of ids) {
      if (on) next.add(id);
      else next.delete(id);
    }
    onChosenChange(next);
  };
  return (
    <div className="flex min-h-0 flex-1 flex-col">
      <div className="grid gap-3 p-4">
        <Input kind="search" placeholder="Buscar productos..." aria-label="Buscar productos" value={search.inputValue} onChange={search.handleInputChange} />
        <div className="flex items-center justify-between text-sm">
          <label className="flex items-center gap-2">
            <Checkbox checked={pageState} aria-label="Seleccionar página" disabled={rows.length === 0} onCheckedChange={() => choose(rows.map((product) => product.id), pageState !== true)} />
            Seleccionar página
          </label>
          <span className="text-slate-500" data-testid="publish-selected">
            {chosen.size} seleccionados
          </span>
        </div>
      </div>
      <ul className="grid flex-1 content-start gap-2 overflow-y-auto px-4">
        {products.query.isPending ? (
          <li className="p-4 text-center text-sm text-slate-500">Cargando...</li>
        ) : products.query.isError ? (
          <li className="p-2">
            <PickerReadFailure read={products.query} sentence="Ocurrió un error al traer los productos. Por favor, intente más tarde." />
          </li>
        ) : rows.length === 0 ? (
          <li className="p-4 text-center text-sm text-slate-500">No se encontraron productos</li>
        ) : (
          rows.map((product) => (
            <li key={product.id}>
              <label className="flex cursor-pointer items-center gap-3 rounded-lg border border-slate-200 p-3 text-sm dark:border-slate-700">
                <Checkbox checked={chosen.has(product.id)} onCheckedChange={(checked) => choose([product.id], checked === true)} aria-label={`Seleccionar ${product.title}`} />
                <span className="min-w-0 flex-1 truncate font-medium">{product.title}</span>
                <span className="shrink-0 text-xs text-slate-500">{counted(activeCount(product), 'variante')}</span>
              </label>
            </li>
          ))
        )}
      </ul>
      {products.totalPages > 1 ? (
        <div className="flex items-center justify-between gap-2 px-4 pt-3 text-sm">
          <Button size="sm" variant="outline" disabled={products.currentPage <= 1} onClick={products.prev}>
            Anterior
          </Button>
          <span className="text-slate-500">
            Página {products.currentPage} de {products.totalPages}
          </span>
          <Button size="sm" variant="outline" disabled={products.currentPage >= products.totalPages} onClick={products.next}>
            Siguiente
          </Button>
        </div>
      ) : null}
      <div className="flex justify-end border-t border-slate-200 p-4 dark:border-slate-800">
        <Button disabled={chosen.size === 0} onClick={onNext}>
          Siguiente ({counted(chosen.size, 'producto')})
        </Button>
      </div>
    </div>
  );
}

/** A button opening the publish drawer, for those who may write on the seller area. */
export function PublishProductsButton({ label, variant }: { label: string; variant?: ButtonVariant }) {
  const { canModify } = useAccess(destinations.ventasB2b.key);
  const [open, setOpen] = useState(false);
  if (!canModify) return null;
  return (
    <>
      <Button variant={variant} onClick={() => setOpen(true)}>
        {label}
      </Button>
      <PublishProductsDrawer open={open} onOpenChange={setOpen} />
    </>
  );
}
