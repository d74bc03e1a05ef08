// "/ventas": the business's sales orders, newest first, filtered in the
// drawer; a row opens in place into the order's detail.

import { ChevronDown, Copy } from 'lucide-react';
import { useMemo, useState } from 'react';
import { useNavigate } from 'react-router';
import { useAccess } from '@/app/access/use-access';
import { orderPaymentStatusBadges, salesChannelLabel, salesOrderStatusBadges } from '@/lib/enums';
import { formatMoney } from '@/lib/format/money';
import type { SalesOrder } from '@/services/sales/sales-order';
import { useSalesOrders } from '@/services/sales/sales-order-reads';
import { AddButton } from '@/ui/AddButton';
import { MessageAlert } from '@/ui/alert';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { cn } from '@/ui/cn';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { FilterBar } from '@/ui/filters/FilterDrawer';
import { usePagedListFilters } from '@/ui/filters/use-list-filters';
import { CellTitle, ColumnList, narrowCells, type ListColumns } from '@/ui/list-columns';
import { ListFaces } from '@/ui/ListFaces';
import { ListPager } from '@/ui/ListPager';
import { EmptyFace } from '@/ui/ResultFaces';
import { toast } from '@/lib/toast/toast-queue';
import { useOrderScope } from '../hooks/use-order-scope';
import { emptyOrderFilters, orderFilterChips, orderFilterPresets, orderReadFilters, type OrderFilterValues } from '../logic/order-filters';
import { buyerName, orderDateText, orderDebt } from '../logic/order-texts';
import { OrderDetail } from '../detail/OrderDetail';
import { OrderFilterDrawer } from './OrderFilterDrawer';
import { StatusBadge } from './StatusBadge';
import { destinations } from '@/lib/destinations';

// Nine columns need the list's width: below it every cell carries its own
// title, so "Canal" and "Estado de la orden" stay in sight and an opened order's
// actions sit inside the window, not in a sideways scroll.
const columns: ListColumns = {
  row: cn(
    narrowCells,
    '@4xl:grid-cols-[minmax(0,1.5fr)_minmax(0,1.3fr)_minmax(0,1.4fr)_minmax(0,1fr)_minmax(0,1fr)_minmax(0,0.9fr)_minmax(0,0.8fr)_minmax(0,1fr)_1.5rem] @4xl:gap-3',
  ),
  titleRow: 'hidden @4xl:grid',
  cellTitle: '@4xl:hidden',
};
const titles = ['ID de la orden', 'Fecha', 'Cliente', 'Total', 'Deuda', 'Estado del pago', 'Canal', 'Estado de la orden'] as const;
export const ordersLoadFailure = 'Ocurrió un error al traer las órdenes. Por favor, intente más tarde.';

async function copyId(id: string) {
  try {
    await navigator.clipboard.writeText(id);
    toast({ title: 'ID copiado', description: `El ID ${id} se copió al portapapeles.`, variant: 'success' });
  } catch {
    toast({ title: 'Error!', description: 'No se pudo copiar el ID.', variant: 'destructive' });
  }
}

function OrderRow({ order, open, onToggle }: { order: SalesOrder; open: boolean; onToggle: () => void }) {
  const debt = orderDebt(order);
  return (
    <li data-testid="order-row" data-order-id={order.id} className="rounded-lg border border-slate-200 bg-white shadow-sm dark:border-slate-800 dark:bg-slate-950">
      <div
        role="button"
        tabIndex={0}
        aria-expanded={open}
        onClick={onToggle}
        onKeyDown={(event) => (event.key === 'Enter' || event.key === ' ') && (event.preventDefault(), onToggle())}
        className={cn(columns.row, 'cursor-pointer px-4 py-3 text-sm')}
      >
        <CellTitle columns={columns}>{titles[0]}</CellTitle>
        <span className="flex min-w-0 items-center gap-1 font-mono text-xs">
          <span className="truncate">{order.id}</span>
          <Button size="icon" variant="ghost" className="h-7 w-7 shrink-0" aria-label="Copiar ID" onClick={(event) => (event.stopPropagation(), void copyId(order.id))}>
            <Copy className="h-3.5 w-3.5" aria-hidden />
          </Button>
        </span>
        <CellTitle columns={columns}>{titles[1]}</CellTitle>
        <span>{orderDateText(order.createdAt)}</span>
        <CellTitle columns={columns}>{titles[2]}</CellTitle>
        <span className="truncate">{buyerName(order.rel_buyer)}</span>
        <CellTitle columns={columns}>{titles[3]}</CellTitle>
        <span className="whitespace-nowrap font-medium">{formatMoney(order.total)}</span>
        <CellTitle columns={columns}>{titles[4]}</CellTitle>
        <span>{debt > 0 ? <Badge variant="destructive" className="whitespace-nowrap">{formatMoney(debt)}</Badge> : <span className="text-slate-500">Sin deuda</span>}</span>
        <CellTitle columns={columns}>{titles[5]}</CellTitle>
        {/* A cancelled order is owed no more: no payment state to show. */}
        <span>{order.status === 'cancelled' ? <span className="text-slate-500">—</span> : <StatusBadge badges={orderPaymentStatusBadges} value={order.paymentStatus} />}</span>
        <CellTitle columns={columns}>{titles[6]}</CellTitle>
        <span>{salesChannelLabel(order.channel)}</span>
        <CellTitle columns={columns}>{titles[7]}</CellTitle>
        <span><StatusBadge badges={salesOrderStatusBadges} value={order.status} /></span>
        <span aria-hidden className="col-span-2 justify-self-end @4xl:col-span-1">
          <ChevronDown className={cn('h-4 w-4 transition-transform', open && 'rotate-180')} />
        </span>
      </div>
      {open && <OrderDetail orderId={order.id} />}
    </li>
  );
}

export function OrdersPage() {
  const navigate = useNavigate();
  const { canModify } = useAccess(destinations.ventas.key);
  const [openId, setOpenId] = useState<string | null>(null);
  const filters = usePagedListFilters<OrderFilterValues>(emptyOrderFilters, orderFilterPresets);
  const read = useMemo(() => orderReadFilters(filters.applied), [filters.applied]);
  const allowedWarehouseIds = useOrderScope();
  const list = useSalesOrders(read, { allowedWarehouseIds });
  filters.restartOnChange(list);
  const chips = orderFilterChips(filters.applied);
  // One order looked up by id opens at once.
  const shownId = openId ?? (filters.applied.orderId && list.items.length === 1 ? list.items[0].id : null);
  // The wizard starts a fresh order when it is opened from here.
  const create = () => navigate(destinations.ventasCrear.href(), { state: { freshOrder: true } });

  return (
    <div className="mx-auto grid max-w-6xl gap-4 p-6">
      <Breadcrumbs items={[{ name: 'Home', path: '/' }, { name: 'Ventas', path: destinations.ventas.href() }]} />
      <PageHeader
        title="Órdenes de venta"
        infoTitle="Órdenes de venta"
        infoBody="Aquí puedes ver las órdenes de venta de tu negocio. Abre una orden para ver su detalle, descargar sus documentos, cancelarla o registrar una devolución."
        actions={canModify && <AddButton onClick={create}>Crear orden</AddButton>}
      />
      <FilterBar filters={filters} chips={chips} />
      <ListFaces
        list={list}
        failure={<MessageAlert title="Error" message={ordersLoadFailure} onRetry={() => void list.query.refetch()} retrying={list.query.isFetching} />}
        empty={<EmptyFace title="No hay ventas registradas" text="Comienza a registrar tus ventas" action={canModify && <Button onClick={create}>Crear orden</Button>} />}
      >
        <ColumnList columns={columns} titles={titles}>
          {list.items.map((order) => (
            <OrderRow key={order.id} order={order} open={shownId === order.id} onToggle={() => setOpenId(shownId === order.id ? '' : order.id)} />
          ))}
        </ColumnList>
        {list.totalPages > 1 && <ListPager pagination={list} />}
      </ListFaces>
      <OrderFilterDrawer filters={filters} />
    </div>
  );
}
