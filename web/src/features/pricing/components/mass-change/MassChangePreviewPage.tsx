// "/precios/aumento-masivo/modificar-seleccionados/vista-previa": the
// selected products with their prices as the change leaves them, and the
// send. The figures are the edit store's; nothing is worked out again here.

import { useEffect, useMemo, useRef, useState } from 'react';
import { Navigate, useNavigate } from 'react-router';
import type { Price } from '@/domain/pricing/price';
import { errorCodeOf } from '@/lib/errors/error-text';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { emptyProductFilters } from '@/services/catalog/product-filters';
import { isBigSupplier, useBigSupplierStatus } from '@/services/big-suppliers/use-big-supplier-status';
import { usePricedProducts } from '@/services/pricing/priced-products';
import { usePriceBulk } from '@/services/pricing/price-writes';
import { useUser } from '@/services/session/auth-store';
import { Alert } from '@/ui/alert';
import { Button, LoadingButton } from '@/ui/button';
import { Accordion } from '@/ui/cards';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { SpinnerBox } from '@/ui/feedback';
import { SuccessFace } from '@/ui/ResultFaces';
import { WindowedRows } from '@/ui/windowed/WindowedRows';
import { bulkType, massChangeSentence, type MoneyOrPercentage, type PropThatChange } from '../../logic/mass-change';
import { priceRow } from '../../logic/price-row';
import { itemCountText } from '../../logic/price-selection';
import { useEditPricesStore } from '../../stores/edit-prices-store';
import { SyncToB2BCheckbox } from '../prices/EditPricesSheet';
import { ProductPricesCard } from '../prices/ProductPricesCard';
import { massChangePath } from './MassChangeSelectPage';
import { destinations } from '@/lib/destinations';

const choicePath = `${massChangePath}/modificar-seleccionados`;

function typedOf(prop: PropThatChange, values: { baseCost: string; profitMargin: string; wholesalerProfitMargin: string }): string {
  return prop === 'discountsAndTaxes' ? '' : values[prop];
}

function SelectedProducts({ prices }: { prices: Price[] }) {
  const byId = useMemo(() => new Map(prices.map((price) => [price.id, price])), [prices]);
  const productIds = useMemo(() => [...new Set(prices.map((price) => price.productId))], [prices]);
  const list = usePricedProducts({
    filters: emptyProductFilters,
    search: '',
    hasPagination: false,
    operators: [{ operator: 'where', fieldName: 'id', operation: '_in', variableName: '$selectedProductIds', variableValue: productIds, type: '[String!]' }],
  });
  if (list.query.isLoading) return <SpinnerBox />;
  if (list.query.isError) return <Alert variant="destructive">Ocurrió un error al cargar los productos</Alert>;
  return (
    // Every selected product unfolded, maybe the whole catalogue: only the cards in view are drawn.
    <Accordion type="multiple" defaultValue={productIds}>
      <WindowedRows
        as="div"
        scroll="page"
        items={list.items}
        keyOf={(product) => product.id}
        estimate={220}
        renderRow={(product) => (
          <div className="pb-2 last:pb-0">
            <ProductPricesCard product={product} pricesOf={(variant) => (variant.rel_prices ?? []).flatMap((price) => (byId.has(price.id) ? [{ ...price, ...byId.get(price.id)! }] : []))} />
          </div>
        )}
      />
    </Accordion>
  );
}

export function MassChangePreviewPage() {
  const navigate = useNavigate();
  const user = useUser();
  const prices = useEditPricesStore((state) => state.prices);
  const prop = useEditPricesStore((state) => state.propThatChange);
  const kind = useEditPricesStore((state) => state.moneyOrPercentage);
  const operation = useEditPricesStore((state) => state.addOrSubstract);
  const newValues = useEditPricesStore((state) => state.newValues);
  const success = useEditPricesStore((state) => state.success);
  const error = useEditPricesStore((state) => state.error);
  const status = useBigSupplierStatus();
  const bigSupplier = isBigSupplier(status.data);
  const [syncToB2B, setSyncToB2B] = useState(true);
  const [sending, setSending] = useState(false);
  const bulk = usePriceBulk();
  // "Volver a precios" empties the store only once this page has gone: emptied
  // while it still shows, its own guard below would send the user to the
  // selection instead of "/precios".
  const resetOnLeave = useRef(false);
  useEffect(
    () => () => {
      if (resetOnLeave.current) useEditPricesStore.getState().resetEditPrices();
    },
    [],
  );

  const send = useSingleFlight(async () => {
    if (!prop || !user) return;
    setSending(true);
    const store = useEditPricesStore.getState();
    try {
      await bulk.mutateAsync({ type: bulkType(prop), subType: operation, prices: prices.map((price) => priceRow(price, user.id)), syncToB2B: bigSupplier ? syncToB2B : undefined });
      store.setSuccess(true);
    } catch (failure) {
      store.setError(errorCodeOf(failure));
    } finally {
      setSending(false);
    }
  });

  if (prices.length === 0) return <Navigate to={massChangePath} replace />;
  const header = (
    <>
      <Breadcrumbs items={[{ name: 'Home', path: '/' }, { name: 'Aumento masivo de precios', path: massChangePath }, { name: 'Vista previa de nuevos precios', path: `${choicePath}/vista-previa` }]} />
      <PageHeader title="Vista previa de nuevos precios" subtitle={itemCountText(prices.length, 'modificado')} />
    </>
  );
  if (success) {
    return (
      <div className="mx-auto grid max-w-5xl gap-4 p-6">
        {header}
        <SuccessFace message="Los precios se han modificado correctamente.">
          <Button
            variant="outline"
            onClick={() => {
              const store = useEditPricesStore.getState();
              // The next property starts from the prices as this change left them.
              store.setOldEditPrices(store.prices);
              store.setPropThatChange(undefined);
              store.setSuccess(false);
              navigate(choicePath);
            }}
          >
            Modificar otra propiedad
          </Button>
          <Button
            onClick={() => {
              resetOnLeave.current = true;
              navigate(destinations.precios.href());
            }}
          >
            Volver a precios
          </Button>
        </SuccessFace>
      </div>
    );
  }
  if (error.show) {
    return (
      <div className="mx-auto grid max-w-5xl gap-4 p-6">
        {header}
        <div role="alert" className="mx-auto grid max-w-lg justify-items-center gap-4 rounded-lg border border-red-200 bg-white p-8 text-center dark:bg-slate-950">
          <p>Ocurrió un error al editar los precios. Por favor, intente nuevamente.</p>
          <p className="text-sm text-slate-500">{error.message}</p>
          <div className="flex gap-2">
            <Button variant="outline" onClick={() => navigate(choicePath)}>
              Volver a modificación
            </Button>
            <Button onClick={() => useEditPricesStore.getState().cleanErrors()}>Volver a intentar</Button>
          </div>
        </div>
      </div>
    );
  }
  return (
    <div className="mx-auto grid max-w-6xl gap-4 p-6">
      {header}
      {prop && (
        <Alert variant="info" data-testid="mass-change-sentence">
          {massChangeSentence({ prop, kind: (kind ?? 'percentage') as MoneyOrPercentage, operation, typed: typedOf(prop, newValues) })}
        </Alert>
      )}
      <SelectedProducts prices={prices} />
      <footer className="flex flex-wrap items-center justify-end gap-3 border-t border-slate-200 pt-4 dark:border-slate-800">
        {bigSupplier && (
          <div className="mr-auto">
            <SyncToB2BCheckbox checked={syncToB2B} onChange={setSyncToB2B} note="Los compradores conectados serán notificados." />
          </div>
        )}
        <Button variant="outline" onClick={() => navigate(choicePath)}>
          Volver a modificación
        </Button>
        <LoadingButton loading={sending} disabled={sending || !prop} onClick={() => void send()}>
          Finalizar edición
        </LoadingButton>
      </footer>
    </div>
  );
}
