// "/ventas/productos-regalo": the orders that gave products away, what those
// gifts cost, optionally within creation dates.

import { ChevronDown, Gift } from 'lucide-react';
import { useMemo, useState } from 'react';
import { useAccess } from '@/app/access/use-access';
import { formatDay, formatDayMonthTime } from '@/lib/format/dates';
import { formatMoney } from '@/lib/format/money';
import type { Operator } from '@/services/graphql/query-params';
import type { SalesOrder } from '@/services/sales/sales-order';
import { useSalesOrders } from '@/services/sales/sales-order-reads';
import { MessageAlert } from '@/ui/alert';
import { FigureCard } from '@/ui/cards';
import { cn } from '@/ui/cn';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { FilterBar, FilterDrawer } from '@/ui/filters/FilterDrawer';
import { usePagedListFilters } from '@/ui/filters/use-list-filters';
import { DateField, dayBoundary } from '@/ui/form-pieces/DateField';
import { ListFaces } from '@/ui/ListFaces';
import { ListPager } from '@/ui/ListPager';
import { EmptyFace } from '@/ui/ResultFaces';
import { giftFigures, giftLineCost, giftLines, orderGiftCost, orderGiftQuantity } from './gift-report';
import { destinations } from '@/lib/destinations';
import { personName } from '@/lib/format/text';

type GiftFilters = { from: string; to: string };
const emptyFilters: GiftFilters = { from: '', to: '' };
const withGifts: Operator[] = [
  { operator: 'customWhere', fieldName: 'order_items', variableValue: 'isGift: {_eq: true}' },
  { operator: 'customWhereAggregate', fieldName: 'order_items', variableValue: 'isGift: {_eq: true}' },
];
const chipDay = (day: string) => formatDay(day, 'dd/MMM/yyyy');
const columns = 'grid grid-cols-[minmax(0,2fr)_minmax(0,1fr)_1.5rem] items-center gap-3';

function GiftOrderRow({ order }: { order: SalesOrder }) {
  const [open, setOpen] = useState(false);
  const seller = personName(order.rel_user) || '---';
  const client = personName(order.rel_buyer) || '---';
  return (
    <li data-testid="gift-order" className="rounded-lg border border-slate-200 bg-white shadow-sm dark:border-slate-800 dark:bg-slate-950">
      <button type="button" aria-expanded={open} onClick={() => setOpen(!open)} className={cn(columns, 'w-full px-4 py-3 text-left text-sm')}>
        <span className="font-mono text-xs">{order.id}</span>
        <span className="font-medium">{formatMoney(orderGiftCost(order))}</span>
        <ChevronDown className={cn('h-4 w-4 transition-transform', open && 'rotate-180')} aria-hidden />
      </button>
      {open && (
        <div className="grid gap-3 border-t border-slate-200 p-4 text-sm dark:border-slate-800">
          <div className="grid grid-cols-2 gap-x-6 gap-y-1 md:grid-cols-3">
            <span><span className="text-slate-500">Fecha:</span> {formatDayMonthTime(order.createdAt)}</span>
            <span><span className="text-slate-500">Vendedor:</span> {seller}</span>
            <span><span className="text-slate-500">Local:</span> {order.rel_warehouse?.name ?? '---'}</span>
            <span><span className="text-slate-500">Cliente:</span> {client}</span>
            <span><span className="text-slate-500">Costo total productos regalo:</span> {formatMoney(orderGiftCost(order))}</span>
            <span><span className="text-slate-500">Cantidad productos regalo:</span> {orderGiftQuantity(order)}</span>
          </div>
          <table className="w-full">
            <thead>
              <tr>{['Imagen', 'Nombre', 'Marca', 'Proveedor', 'Costo Base', 'Cant.', 'Costo Total'].map((title) => <th key={title} className="px-2 py-1 text-left text-xs font-semibold uppercase text-slate-500">{title}</th>)}</tr>
            </thead>
            <tbody>
              {giftLines(order).map((line) => (
                <tr key={line.id}>
                  <td className="px-2 py-1"><div className="h-8 w-8 rounded bg-slate-100 dark:bg-slate-800" aria-hidden /></td>
                  <td className="px-2 py-1">{line.rel_product?.title || 'Sin nombre'}</td>
                  <td className="px-2 py-1">{line.rel_product?.brand?.name || 'Sin marca'}</td>
                  <td className="px-2 py-1">{line.rel_supplier?.name || 'Sin proveedor'}</td>
                  <td className="px-2 py-1">{formatMoney(line.baseCost)}</td>
                  <td className="px-2 py-1">{line.quantity}</td>
                  <td className="px-2 py-1">{formatMoney(giftLineCost(line))}</td>
                </tr>
              ))}
            </tbody>
          </table>
        </div>
      )}
    </li>
  );
}

export function GiftProductsPage() {
  const { canRead } = useAccess('owner');
  const filters = usePagedListFilters<GiftFilters>(emptyFilters);
  const createdAt = useMemo(() => ({ from: dayBoundary(filters.applied.from, 'start'), to: dayBoundary(filters.applied.to, 'end') }), [filters.applied]);
  const list = useSalesOrders({ createdAt }, { extraOperators: withGifts, enabled: canRead });
  filters.restartOnChange(list);
  const figures = giftFigures(list.items);
  const chips = [
    ...(filters.applied.from ? [{ key: 'from', label: `Desde: ${chipDay(filters.applied.from)}` }] : []),
    ...(filters.applied.to ? [{ key: 'to', label: `Hasta: ${chipDay(filters.applied.to)}` }] : []),
  ];
  if (!canRead) return <div className="p-6"><MessageAlert message="No tienes permisos para ver esta página" /></div>;
  return (
    <div className="mx-auto grid max-w-6xl gap-4 p-6">
      <Breadcrumbs items={[{ name: 'Home', path: '/' }, { name: 'Ventas', path: destinations.ventas.href() }, { name: 'Productos regalo', path: destinations.ventasProductosRegalo.href() }]} />
      <PageHeader title="Productos regalo" infoTitle="Productos regalo" infoBody="Aquí puedes ver las órdenes que incluyeron productos de regalo y cuánto costaron esos regalos." />
      <FilterBar filters={filters} chips={chips} />
      <div className="grid gap-3 md:grid-cols-4">
        <FigureCard title="Cantidad productos regalo" icon={<Gift className="h-4 w-4" aria-hidden />} value={figures.quantity} description="unidades regaladas" loading={list.query.isLoading} />
        <FigureCard title="Valor total productos regalo" value={formatMoney(figures.cost)} description="costo total regalado" loading={list.query.isLoading} />
        <FigureCard title="Órdenes con productos regalo" value={figures.orders} description="órdenes con regalos" loading={list.query.isLoading} />
        <FigureCard title="Costo promedio por orden" value={formatMoney(figures.averageCost)} description="costo promedio por orden" loading={list.query.isLoading} />
      </div>
      <ListFaces
        list={list}
        failure={<MessageAlert message="Ocurrió un error al traer los productos regalo. Por favor, intente más tarde." />}
        empty={<EmptyFace title="Productos regalo" text="No se encontraron productos regalo..." />}
      >
        <div className={cn(columns, 'px-4 text-xs font-semibold uppercase tracking-wide text-slate-500')}>
          <span>ID de la orden</span>
          <span>Costo productos regalo</span>
          <span />
        </div>
        <ul className="grid gap-2">{list.items.map((order) => <GiftOrderRow key={order.id} order={order} />)}</ul>
        {list.totalPages > 1 && <ListPager pagination={list} />}
      </ListFaces>
      <FilterDrawer open={filters.open} onOpenChange={filters.setOpen} onApply={filters.apply}>
        <p className="text-sm font-medium">Filtros de productos regalo</p>
        <fieldset className="grid gap-2">
          <legend className="mb-1 text-sm font-medium">Rango de fechas</legend>
          <DateField label="Desde" placeholder="Desde" value={filters.draft.from} max={filters.draft.to || undefined} onChange={(day) => filters.updateDraft('from', day)} />
          <DateField label="Hasta" placeholder="Hasta" value={filters.draft.to} min={filters.draft.from || undefined} onChange={(day) => filters.updateDraft('to', day)} />
        </fieldset>
      </FilterDrawer>
    </div>
  );
}
