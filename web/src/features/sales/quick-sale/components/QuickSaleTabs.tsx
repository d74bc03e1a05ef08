// "/ventas/crear-rapida/:warehouseId": the counter of one shop, with one
// open sale per tab. Only the selected tab is mounted, so only its stock
// reservations are renewed.

import { Plus, ShoppingCart, X } from 'lucide-react';
import { useParams } from 'react-router';
import { WarehouseAccessGuard } from '@/app/access/WarehouseAccessGuard';
import { MessageAlert } from '@/ui/alert';
import { Button } from '@/ui/button';
import { cn } from '@/ui/cn';
import { Breadcrumbs } from '@/ui/dialogs';
import { EmptyState } from '@/ui/empty-state';
import { SpinnerBox } from '@/ui/feedback';
import { useWarehouseById } from '@/services/catalog/warehouses';
import { QuickSaleTabsProvider, useQuickSaleTabs } from '../hooks/use-quick-sale-tabs';
import { closeTabSale, type QuickSaleTab } from '../logic/quick-sale-tab';
import { openSelection, selectionAfterClose, tabLabel } from '../logic/tab-selection';
import { quickSaleCrumbs } from './QuickSaleShopChoice';
import { QuickSaleTabContent } from './QuickSaleTabContent';
import { destinations } from '@/lib/destinations';
import { textOf } from '@/lib/format/text';

const betaNotice = 'Esta es una funcionalidad en modo beta. Si tienes alguna sugerencia o encuentras un error, por favor háznoslo saber.';

/** A tab whose order is being sent cannot close: its answer must have a tab to show in. */
function TabCloseButton({ tab, label, onClose }: { tab: QuickSaleTab; label: string; onClose: () => void }) {
  const sending = tab.order((state) => state.isLoading);
  return (
    <button type="button" aria-label={label} disabled={sending} className="rounded p-0.5 text-slate-400 hover:bg-slate-100 hover:text-slate-700 disabled:opacity-40" onClick={onClose}>
      <X className="h-3.5 w-3.5" />
    </button>
  );
}

function TabsBoard({ warehouseId }: { warehouseId: string | undefined }) {
  const { tabIds, addTab, removeTab, getStore, chosen, choose: setChosen } = useQuickSaleTabs();
  const selected = openSelection(tabIds, chosen);

  const newSale = () => {
    if (warehouseId) setChosen(addTab(warehouseId));
  };
  const close = (id: string) => {
    if (!closeTabSale(getStore(id))) return;
    setChosen(selectionAfterClose(tabIds, id, selected));
    removeTab(id);
  };

  return (
    <div className="flex min-h-0 flex-1 flex-col gap-3">
      <div role="tablist" aria-label="Ventas abiertas" className="flex flex-wrap items-center gap-1 border-b border-slate-200 dark:border-slate-800">
        {tabIds.map((id) => (
          <div
            key={id}
            className={cn(
              '-mb-px flex items-center gap-1 rounded-t-md border px-3 py-1.5 text-sm',
              id === selected ? 'border-slate-200 border-b-white bg-white font-semibold text-slate-900 dark:border-slate-800 dark:border-b-slate-950 dark:bg-slate-950 dark:text-slate-100' : 'border-transparent text-slate-500 hover:text-slate-800',
            )}
          >
            <button type="button" role="tab" aria-selected={id === selected} onClick={() => setChosen(id)}>
              {tabLabel(tabIds, id)}
            </button>
            <TabCloseButton tab={getStore(id)} label={`Cerrar ${tabLabel(tabIds, id)}`} onClose={() => close(id)} />
          </div>
        ))}
        <Button type="button" size="icon" variant="ghost" aria-label="Agregar venta" title="Nueva venta" disabled={!warehouseId} onClick={newSale}>
          <Plus className="h-4 w-4" />
        </Button>
      </div>
      {selected ? (
        <QuickSaleTabContent key={selected} tab={getStore(selected)} warehouseId={warehouseId ?? ''} />
      ) : (
        <EmptyState
          icon={<ShoppingCart className="h-10 w-10" />}
          title="No hay ninguna venta abierta"
          text="Crea una nueva venta para comenzar a agregar productos"
          action={
            <Button type="button" disabled={!warehouseId} onClick={newSale}>
              <Plus className="mr-1 h-4 w-4" /> Nueva venta
            </Button>
          }
        />
      )}
    </div>
  );
}

/** The counter's shop: named in the heading; a failed read is shown with its retry, not as a counter without sales. */
function CounterOfShop({ warehouseId }: { warehouseId: string | undefined }) {
  const shop = useWarehouseById(warehouseId, true);
  if (shop.isPending) return <SpinnerBox />;
  if (shop.isError)
    return <MessageAlert title="Error al cargar el local" message="Hubo un error al cargar el local" onRetry={() => void shop.refetch()} retrying={shop.isFetching} />;
  return (
    <>
      <h1 className="text-lg font-semibold">Venta rápida{textOf(shop.warehouse?.name) ? ` en ${textOf(shop.warehouse?.name)}` : ''}</h1>
      <QuickSaleTabsProvider warehouseId={warehouseId ?? ''}>
        <TabsBoard warehouseId={warehouseId} />
      </QuickSaleTabsProvider>
    </>
  );
}

export function QuickSaleTabs() {
  const { warehouseId } = useParams();
  const crumbs = <Breadcrumbs items={[...quickSaleCrumbs, { name: 'Mostrador', path: destinations.ventasCrearRapidaByWarehouseId.href({ warehouseId: warehouseId ?? '' }) }]} />;
  return (
    <WarehouseAccessGuard warehouseId={warehouseId} breadcrumbs={<div className="px-4 pt-4">{crumbs}</div>}>
      <div className="flex min-h-full w-full flex-col gap-3 p-4">
        {crumbs}
        <MessageAlert variant="warning" message={betaNotice} onClose={() => undefined} />
        <CounterOfShop warehouseId={warehouseId} />
      </div>
    </WarehouseAccessGuard>
  );
}
