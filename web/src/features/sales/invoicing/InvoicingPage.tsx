// "/ventas/facturacion": orders not invoiced yet, ticked for one batch
// invoicing request, and the invoiced ones with their documents.

import { useMemo, useState } from 'react';
import { useStore } from 'zustand';
import { useSearchParams } from 'react-router';
import { formatMoney, sumMoney } from '@/lib/format/money';
import { whereBoth, type Operator } from '@/services/graphql/query-params';
import { useBusiness } from '@/services/catalog/catalog-lists';
import type { SalesOrder } from '@/services/sales/sales-order';
import { useSalesOrders } from '@/services/sales/sales-order-reads';
import { MessageAlert } from '@/ui/alert';
import { Button, LoadingButton } from '@/ui/button';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { SpinnerBox } from '@/ui/feedback';
import { FilterBar } from '@/ui/filters/FilterDrawer';
import { usePagedListFilters } from '@/ui/filters/use-list-filters';
import { ListFaces } from '@/ui/ListFaces';
import { ListPager } from '@/ui/ListPager';
import { ErrorFace, SuccessFace } from '@/ui/ResultFaces';
import { Tabs, TabsList, TabsTrigger } from '@/ui/tabs';
import { OrderFilterDrawer } from '../orders/components/OrderFilterDrawer';
import { useOrderScope } from '../orders/hooks/use-order-scope';
import { emptyOrderFilters, orderFilterChips, orderFilterPresets, orderReadFilters, type OrderFilterValues } from '../orders/logic/order-filters';
import { initialInvoiceData, invoiceDataComplete, type InvoiceData } from './invoice-data';
import { createInvoiceStore } from './invoice-store';
import { InvoiceCard } from './InvoiceCard';
import { useInvoiceOrders } from './use-invoice-orders';
import { destinations } from '@/lib/destinations';
import { failureLine } from '@/lib/errors/failure-sentence';

type Tab = 'pending' | 'invoiced';
const tabOperators: Record<Tab, Operator[]> = {
  pending: whereBoth('invoicePath', '_is_null', '$notInvoiced', true, 'Boolean'),
  invoiced: whereBoth('invoicePath', '_is_null', '$notInvoiced', false, 'Boolean'),
};
const newestInvoiceFirst: Operator = { operator: 'order_by', fieldName: 'invoicedAt', value: 'desc' };
const newestFirst: Operator = { operator: 'order_by', fieldName: 'createdAt', value: 'desc' };
const onlyOrderId = { orderId: orderFilterPresets.orderId };
const countText = (count: number) => (count === 1 ? '1 orden' : `${count} órdenes`);

export function InvoicingPage() {
  const business = useBusiness();
  const row = business.items[0];
  const [store] = useState(createInvoiceStore);
  const state = useStore(store);
  const [, setParams] = useSearchParams();
  const [tab, setTab] = useState<Tab>('pending');
  const [edits, setEdits] = useState<Record<string, InvoiceData>>({});
  const filters = usePagedListFilters<OrderFilterValues>(emptyOrderFilters, onlyOrderId);
  const read = useMemo(() => orderReadFilters(filters.applied), [filters.applied]);
  const list = useSalesOrders(read, {
    allowedWarehouseIds: useOrderScope(),
    extraOperators: tabOperators[tab],
    order: tab === 'invoiced' ? newestInvoiceFirst : newestFirst,
    enabled: Boolean(row?.afipCertPath && row?.afipKeyPath),
  });
  filters.restartOnChange(list);
  const { invoice, isPending } = useInvoiceOrders(store, () => list.reset());
  const dataOf = (order: SalesOrder) => edits[order.id] ?? initialInvoiceData(order, row?.taxCondition);
  const chips = orderFilterChips(filters.applied);
  const pageSum = sumMoney(list.items.map((order) => order.total));
  const selectedSum = sumMoney(state.orders.map((order) => order.total));

  const header = (
    <>
      <Breadcrumbs items={[{ name: 'Home', path: '/' }, { name: 'Ventas', path: destinations.ventas.href() }, { name: 'Facturación', path: destinations.ventasFacturacion.href() }]} />
      <PageHeader title="Facturación" infoTitle="Facturación" infoBody="Elige las órdenes que quieres facturar, completa sus datos de facturación y emite las facturas electrónicas de AFIP." />
    </>
  );
  if (business.query.isLoading) return <div className="mx-auto grid max-w-6xl gap-4 p-6">{header}<SpinnerBox /></div>;
  // A failed read says nothing about the certificates: telling the owner to set them up would send
  // them to redo a configuration that may be complete.
  if (business.query.isError) {
    return (
      <div className="mx-auto grid max-w-6xl gap-4 p-6">
        {header}
        <MessageAlert title="Error" message="Ocurrió un error al traer los datos del negocio. Por favor, intente más tarde." />
      </div>
    );
  }
  if (!row?.afipCertPath || !row?.afipKeyPath) {
    return (
      <div className="mx-auto grid max-w-6xl gap-4 p-6">
        {header}
        <MessageAlert variant="warning" title="Configuración de AFIP incompleta" message="Para poder emitir facturas electrónicas, debe configurar los certificados de AFIP. Diríjase a Configuración > Facturación Electrónica para completar la configuración." />
      </div>
    );
  }
  if (state.success) {
    return (
      <div className="mx-auto grid max-w-6xl gap-4 p-6">
        {header}
        <SuccessFace message="Las facturas se generaron correctamente.">
          <Button onClick={() => (store.getState().resetCreateInvoice(), setEdits({}), setTab('invoiced'))}>Volver a facturación</Button>
        </SuccessFace>
      </div>
    );
  }
  if (state.error.show) {
    return (
      <div className="mx-auto grid max-w-6xl gap-4 p-6">
        {header}
        <ErrorFace message={failureLine(`Hubo un error al crear las facturas`, state.error.message)} onRetry={() => store.getState().cleanErrors()} />
      </div>
    );
  }
  return (
    <div className="mx-auto grid max-w-6xl gap-4 p-6 pb-24">
      {header}
      <Tabs value={tab} onValueChange={(value) => (setTab(value as Tab), list.reset())}>
        <TabsList>
          <TabsTrigger value="pending">Órdenes no facturadas</TabsTrigger>
          <TabsTrigger value="invoiced">Facturadas</TabsTrigger>
        </TabsList>
      </Tabs>
      {/* Clearing here also drops every search parameter the screen was opened with. */}
      <FilterBar filters={{ ...filters, clear: () => (filters.clear(), setParams({}, { replace: true })) }} chips={chips} />
      <ListFaces
        list={list}
        failure={<MessageAlert message="Ocurrió un error al traer las órdenes. Por favor, intente más tarde." />}
        empty={<p className="rounded-lg border border-dashed border-slate-300 p-8 text-center text-sm text-slate-500">{tab === 'pending' ? 'No se encontraron órdenes...' : 'No hay órdenes facturadas aún...'}</p>}
      >
        <p className="text-sm text-slate-600 dark:text-slate-300">
          Esta página -{list.currentPage}- {tab === 'pending' ? 'tiene un monto por facturar de: ' : 'tiene un monto facturado de: '}
          <span className="font-semibold">{formatMoney(pageSum)}</span>
        </p>
        <ul className="grid gap-2">
          {list.items.map((order) => {
            const data = dataOf(order);
            const ticked = state.orders.some((entry) => entry.orderId === order.id);
            return (
              <InvoiceCard
                key={order.id}
                order={order}
                data={data}
                onData={(next) => setEdits((current) => ({ ...current, [order.id]: next }))}
                complete={invoiceDataComplete(data, order, row.pointsOfSale)}
                ticked={ticked}
                onTick={() => store.getState().addOrder({ orderId: order.id, total: Number(order.total), buyerTaxInfo: data })}
                businessCondition={row.taxCondition}
                disabled={isPending}
              />
            );
          })}
        </ul>
        {list.totalPages > 1 && <ListPager pagination={list} />}
      </ListFaces>
      {tab === 'pending' && (
        <footer className="sticky bottom-0 flex flex-wrap items-center justify-end gap-4 rounded-lg border border-slate-200 bg-white p-3 shadow-md dark:border-slate-800 dark:bg-slate-950" data-testid="invoice-footer">
          <span className="text-sm">{countText(state.orders.length)} seleccionadas</span>
          <span className="text-sm">Monto a facturar: <span className="font-semibold">{formatMoney(selectedSum)}</span></span>
          <LoadingButton loading={isPending} disabled={state.orders.length === 0} onClick={() => void invoice()}>Facturar</LoadingButton>
        </footer>
      )}
      <OrderFilterDrawer filters={filters} />
    </div>
  );
}
