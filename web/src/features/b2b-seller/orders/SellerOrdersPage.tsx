// "Órdenes B2B": the orders the connected shops placed with the big supplier,
// by tab, and the moves that take them from approval to delivery.

import { useQueryClient } from '@tanstack/react-query';
import { ChevronDown, Copy } from 'lucide-react';
import { useEffect, useState } from 'react';
import { useSearchParams } from 'react-router';
import { useAccess } from '@/app/access/use-access';
import { counted } from '@/domain/b2b/import-conflicts';
import { orderActions, orderTabs, tabCounts, type OrderAction, type TabGroup } from '@/domain/b2b/tab-groups';
import { formatDayMonthTime, formatInstant } from '@/lib/format/dates';
import { formatMoney, parseApiAmount } from '@/lib/format/money';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { queryKeys } from '@/lib/query-keys';
import { moveSellerOrder, useSellerB2BOrders, useSellerB2BOrderStatuses, type SellerB2BOrder } from '@/services/big-suppliers/seller-b2b-orders';
import { useBigSupplierStatus } from '@/services/big-suppliers/use-big-supplier-status';
import { b2bStatusBadge } from '@/domain/purchasing/purchase-records';
import { Badge, type BadgeVariant } from '@/ui/badge';
import { Button, LoadingButton } from '@/ui/button';
import { cn } from '@/ui/cn';
import { PageHeader } from '@/ui/dialogs';
import { Input } from '@/ui/input';
import { toast } from '@/lib/toast/toast-queue';
import { DevelopmentNotice } from '../components/DevelopmentNotice';
import { ReasonDialog } from '../components/ReasonDialog';
import { DetailList, SellerList } from '../components/SellerList';
import { SellerTabs } from '../components/SellerTabs';
import { lastChars, moveBody, moveTexts, ordersMatching, orderTimeline, reasonDialogs } from './order-view';
import { failureSentence } from '@/lib/errors/error-text';
import { destinations } from '@/lib/destinations';

type OrderTabKey = (typeof orderTabs)[number]['key'];

const tabBadges: Record<OrderTabKey, BadgeVariant> = { pending: 'warning', 'in-progress': 'info', completed: 'success', cancelled: 'destructive' };

const emptyTexts: Record<OrderTabKey, string> = {
  pending: 'No hay pedidos pendientes de aprobación',
  'in-progress': 'No hay pedidos en proceso',
  completed: 'No hay pedidos completados',
  cancelled: 'No hay pedidos cancelados',
};

const rowGrid = 'md:grid-cols-[1.6fr_1fr_1fr_1fr_2rem]';
const dayShort = (value: string | null | undefined) => formatInstant(value, 'dd/MM/yy');
const amount = (value: unknown) => formatMoney(parseApiAmount(value));

export function SellerOrdersPage() {
  const bigSupplierId = useBigSupplierStatus().data?.bigSupplierId;
  const [params, setParams] = useSearchParams();
  const preset = params.get('search');
  // A link with an order id (from a sale's detail) opens "Completadas" filtered by it.
  const [tab, setTab] = useState<OrderTabKey>(preset ? 'completed' : 'pending');
  const [search, setSearch] = useState(preset ?? '');
  useEffect(() => {
    if (preset === null) return;
    setSearch(preset);
    setTab('completed');
    setParams(
      (current) => {
        const next = new URLSearchParams(current);
        next.delete('search');
        return next;
      },
      { replace: true },
    );
  }, [preset, setParams]);
  const statuses = useSellerB2BOrderStatuses(bigSupplierId);
  const counts = statuses.data ? tabCounts(orderTabs, statuses.data) : undefined;
  const current = orderTabs.find((entry) => entry.key === tab)!;
  return (
    <div className="grid gap-4 p-6">
      <PageHeader title="Órdenes B2B" subtitle="Los pedidos que te hacen los negocios conectados." />
      <DevelopmentNotice />
      <div className="flex flex-wrap items-center justify-between gap-3">
        <SellerTabs tabs={orderTabs} current={tab} counts={counts} badges={tabBadges} onChange={setTab} />
        <div className="w-full sm:w-72">
          <Input kind="search" squared aria-label="Buscar por ID de orden" placeholder="Buscar por ID de orden..." value={search} onChange={(event) => setSearch(event.target.value)} onClear={() => setSearch('')} />
        </div>
      </div>
      {/* Each tab lists from its first page. */}
      <OrderList key={tab} tab={current} bigSupplierId={bigSupplierId} search={search} empty={emptyTexts[tab]} />
    </div>
  );
}

function OrderList({ tab, bigSupplierId, search, empty }: { tab: TabGroup; bigSupplierId: string | null | undefined; search: string; empty: string }) {
  const list = useSellerB2BOrders({ bigSupplierId, statuses: tab.statuses });
  const shown = ordersMatching(list.items, search);
  return (
    <SellerList list={list} ready={Boolean(bigSupplierId)} errorTitle="Ocurrió un error al traer los pedidos." empty={empty} columns={['Orden', 'Productos', 'Total', 'Estado']} grid={rowGrid} notice={shown.length === 0 ? 'Ningún pedido de esta página tiene ese ID.' : null}>
      {shown.map((order) => (
        <OrderRow key={order.id} order={order} tab={tab} />
      ))}
    </SellerList>
  );
}

function OrderRow({ order, tab }: { order: SellerB2BOrder; tab: TabGroup }) {
  const [open, setOpen] = useState(false);
  const [asking, setAsking] = useState<OrderAction | null>(null);
  const { canModify } = useAccess(destinations.ventasB2b.key);
  const moves = useOrderMoves(order.id);
  const badge = b2bStatusBadge(order.status);
  const items = order.big_supplier_b2b_order_items ?? [];
  const actions = canModify ? orderActions(order.status, tab) : [];
  const copy = async () => {
    await navigator.clipboard?.writeText(order.id).catch(() => undefined);
    toast({ title: 'ID copiado', duration: 2000 });
  };
  const dialog = asking ? reasonDialogs[asking] : undefined;
  return (
    <li data-testid={`b2b-order-${order.id}`}>
      <div className="flex items-start gap-2 px-4 py-3 hover:bg-slate-50 dark:hover:bg-slate-900">
        <button type="button" className={cn('grid flex-1 gap-1 text-left text-sm md:items-center md:gap-3', rowGrid)} aria-expanded={open} onClick={() => setOpen(!open)}>
          <span className="grid">
            <span className="font-mono font-medium">#{lastChars(order.id, 8)}</span>
            <span className="text-xs text-slate-500">{formatDayMonthTime(order.createdAt)}</span>
          </span>
          <span className="text-slate-500">{counted(items.length, 'item')}</span>
          <span className="font-medium">{amount(order.total)}</span>
          <span>
            <Badge variant={badge.tone}>{badge.label}</Badge>
          </span>
          <ChevronDown className={cn('hidden h-4 w-4 text-slate-400 md:block', open && 'rotate-180')} aria-hidden />
        </button>
        <Button size="icon" variant="ghost" aria-label="Copiar ID" title="Copiar ID" onClick={() => void copy()}>
          <Copy className="h-4 w-4" />
        </Button>
      </div>
      {open ? (
        <div className="grid gap-3 border-t border-slate-100 bg-slate-50 px-4 py-3 text-sm dark:border-slate-800 dark:bg-slate-900">
          <DetailList
            details={
              [
                ['ID', order.id],
                ['Fecha', formatDayMonthTime(order.createdAt)],
                ['Comprador', lastChars(order.buyerBusinessId, 8) || 'Comprador'],
                ['Total', amount(order.total)],
                ['Estado', badge.label],
              ] as const
            }
          />
          {order.notes ? <NoteBox label="Notas" text={order.notes} /> : null}
          {order.rejectedReason ? <NoteBox label="Motivo del rechazo" text={order.rejectedReason} tone="red" /> : null}
          {order.cancelledReason ? <NoteBox label="Motivo de cancelación" text={order.cancelledReason} tone="red" /> : null}
          <Timeline order={order} />
          <OrderItems items={items} />
          {actions.length > 0 ? (
            <div className="flex flex-wrap justify-end gap-2">
              {actions.map((action) =>
                reasonDialogs[action] ? (
                  <Button key={action} variant="outline" disabled={moves.busy} onClick={() => setAsking(action)}>
                    {moveTexts[action].button}
                  </Button>
                ) : (
                  <LoadingButton key={action} loading={moves.busy && moves.running === action} disabled={moves.busy} onClick={() => void moves.move(action)}>
                    {moveTexts[action].button}
                  </LoadingButton>
                ),
              )}
            </div>
          ) : null}
        </div>
      ) : null}
      {dialog ? (
        <ReasonDialog
          open
          onOpenChange={(next) => next || setAsking(null)}
          title={dialog.title}
          description={dialog.description}
          placeholder={dialog.placeholder}
          confirmText={dialog.confirm}
          busy={moves.busy}
          onConfirm={async (reason) => (await moves.move(asking!, reason)) && setAsking(null)}
        />
      ) : null}
    </li>
  );
}

function NoteBox({ label, text, tone }: { label: string; text: string; tone?: 'red' }) {
  return (
    <p className={cn('rounded-md border p-2', tone === 'red' ? 'border-red-200 bg-red-50 text-red-900 dark:border-red-900 dark:bg-red-950 dark:text-red-100' : 'border-slate-200 bg-white dark:border-slate-700 dark:bg-slate-950')}>
      <span className="block text-xs opacity-70">{label}</span>
      {text}
    </p>
  );
}

function Timeline({ order }: { order: SellerB2BOrder }) {
  return (
    <div>
      <h3 className="mb-2 text-xs font-semibold uppercase text-slate-500">Timeline</h3>
      <ol className="flex flex-wrap gap-x-6 gap-y-2" aria-label="Timeline">
        {orderTimeline(order).map((step) => (
          <li key={step.label} className={cn('flex items-center gap-2', step.lit ? 'text-slate-900 dark:text-slate-100' : 'text-slate-400')} data-lit={step.lit}>
            <span className={cn('h-2.5 w-2.5 rounded-full', step.lit ? 'bg-emerald-600' : 'bg-slate-300 dark:bg-slate-700')} aria-hidden />
            <span className="font-medium">{step.label}</span>
            {step.at ? <span className="text-xs text-slate-500">{dayShort(step.at)}</span> : null}
          </li>
        ))}
      </ol>
    </div>
  );
}

function OrderItems({ items }: { items: NonNullable<SellerB2BOrder['big_supplier_b2b_order_items']> }) {
  return (
    <div>
      <h3 className="mb-2 text-xs font-semibold uppercase text-slate-500">Productos ({items.length})</h3>
      <table className="w-full text-left text-sm">
        <thead className="text-xs text-slate-500">
          <tr>
            <th className="py-1 font-medium">Variante</th>
            <th className="py-1 text-right font-medium">Cant.</th>
            <th className="py-1 text-right font-medium">P. Unitario</th>
            <th className="py-1 text-right font-medium">Subtotal</th>
          </tr>
        </thead>
        <tbody className="divide-y divide-slate-200 dark:divide-slate-800">
          {items.map((item) => (
            <tr key={item.id}>
              <td className="py-1">{item.combinationString && item.combinationString !== 'NONE' ? item.combinationString : lastChars(item.supplierVariantId, 8) || '-'}</td>
              <td className="py-1 text-right">{item.quantity}</td>
              <td className="py-1 text-right">{amount(item.unitPrice)}</td>
              <td className="py-1 text-right">{amount(item.subtotal)}</td>
            </tr>
          ))}
        </tbody>
      </table>
    </div>
  );
}

/** One move of one order at a time; the seller's lists are read again whatever the answer. */
function useOrderMoves(id: string) {
  const queryClient = useQueryClient();
  const [running, setRunning] = useState<OrderAction | null>(null);
  const move = useSingleFlight(async (action: OrderAction, reason?: string) => {
    setRunning(action);
    try {
      await moveSellerOrder(id, action, moveBody(action, reason));
      toast({ title: moveTexts[action].done, variant: 'success' });
    } catch (error) {
      toast({ title: 'Error', description: failureSentence('Ocurrió un error al procesar la acción', error), variant: 'destructive' });
      throw error;
    } finally {
      setRunning(null);
      await queryClient.invalidateQueries({ queryKey: [queryKeys.b2bOrders] });
    }
  });
  return { move, running, busy: running !== null };
}
