// One purchase request: its row, and when opened its data, status actions,
// products, and the buttons to edit it, make a purchase of it or print it.

import { formatNumber } from '@/lib/format/numbers';
import { ChevronDown, FileDown, Pencil, ShoppingCart } from 'lucide-react';
import { useState } from 'react';
import { useNavigate } from 'react-router';
import { buildStockOrderInput, StockOrderDocument } from '@/services/export/documents/stock-order-document';
import { usePdfAction } from '@/services/export/pdf/use-pdf-action';
import { CopyId, Field, money, productTitle, RowToggle, Section, when } from '@/features/purchasing/components/detail-parts';
import { startPurchaseFromStockOrder } from '@/features/purchasing/create/start-purchase';
import { useUser } from '@/services/session/auth-store';
import { stockOrderStatusLabels, type StockOrder, type StockOrderStatus } from '@/domain/purchasing/purchase-records';
import { Badge, type BadgeVariant } from '@/ui/badge';
import { Button, LoadingButton } from '@/ui/button';
import { cn } from '@/ui/cn';
import { DropdownMenu, DropdownMenuContent, DropdownMenuItem, DropdownMenuTrigger } from '@/ui/dropdown-menu';
import { useConfirmStockOrder, useSendStockOrder } from '../hooks/use-request-actions';
import { DeliveryDateDialog } from './DeliveryDateDialog';
import { formatDay } from '@/lib/format/dates';
import { destinations } from '@/lib/destinations';

// Narrow windows stack the row's cells two by two.
export const stockOrderColumns = 'grid grid-cols-2 items-center gap-2 md:grid-cols-[minmax(0,1.3fr)_minmax(0,1.2fr)_minmax(0,1.5fr)_minmax(0,1fr)_minmax(0,0.8fr)_24px] md:gap-3';

const statusVariant: Record<StockOrderStatus, BadgeVariant> = { completed: 'success', confirmed: 'info', pending: 'warning', sent: 'info' };

export function StockOrderStatusBadge({ status }: { status: string }) {
  return <Badge variant={statusVariant[status as StockOrderStatus] ?? 'outline'}>{stockOrderStatusLabels[status as StockOrderStatus] ?? status}</Badge>;
}

export type RequestRights = { canModify: boolean; canPurchase: boolean };

function StatusActions({ order }: { order: StockOrder }) {
  const send = useSendStockOrder();
  const confirm = useConfirmStockOrder();
  const [choosingDate, setChoosingDate] = useState(false);
  if (order.rel_supplier?.isBigSupplier) {
    return order.status === 'pending' ? (
      <LoadingButton size="sm" loading={send.busy} onClick={() => void send.run(order.id)}>
        Enviar al proveedor
      </LoadingButton>
    ) : null;
  }
  const open = order.status === 'pending' || order.status === 'sent';
  return (
    <>
      <DropdownMenu>
        <DropdownMenuTrigger asChild>
          <Button size="sm" variant="outline" disabled={!open || send.busy || confirm.busy} aria-busy={send.busy || confirm.busy}>
            Cambiar estado
            <ChevronDown className="h-4 w-4" aria-hidden />
          </Button>
        </DropdownMenuTrigger>
        <DropdownMenuContent align="start">
          {order.status !== 'sent' && <DropdownMenuItem onSelect={() => void send.run(order.id)}>Marcar como enviado al proveedor</DropdownMenuItem>}
          <DropdownMenuItem onSelect={() => setChoosingDate(true)}>Marcar como confirmada por el proveedor</DropdownMenuItem>
        </DropdownMenuContent>
      </DropdownMenu>
      {choosingDate && (
        <DeliveryDateDialog
          open
          onOpenChange={setChoosingDate}
          stored={order.deliveryDate}
          busy={confirm.busy}
          onChoose={(deliveryDate) => void confirm.run(order.id, deliveryDate).then((done) => done && setChoosingDate(false))}
        />
      )}
    </>
  );
}

export function StockOrderCard({ order, rights }: { order: StockOrder; rights: RequestRights }) {
  const [open, setOpen] = useState(false);
  const navigate = useNavigate();
  const businessName = useUser()?.businessName ?? '';
  const pdf = usePdfAction();
  const items = order.stock_orders_items ?? [];
  const bigSupplier = Boolean(order.rel_supplier?.isBigSupplier);

  // The edit page reads the request again by its id: what it shows is what the back office holds.
  const edit = () => {
    navigate(destinations.comprasSolicitudCompraEditar.href({ id: order.id }));
  };
  const makePurchase = () => navigate(startPurchaseFromStockOrder(order));

  return (
    <li className="rounded-lg border border-slate-200 bg-white dark:border-slate-800 dark:bg-slate-950" data-testid={`stock-order-${order.id}`}>
      <div className={cn(stockOrderColumns, 'px-4 py-3 text-sm')}>
        <CopyId id={order.id} shown={order.id} />
        <span>{when(order.createdAt)}</span>
        <span className="truncate">{order.rel_supplier?.name ?? 'Sin proveedor'}</span>
        <span>{money(order.total)}</span>
        <span>
          <StockOrderStatusBadge status={order.status} />
        </span>
        <RowToggle open={open} onToggle={() => setOpen((value) => !value)} />
      </div>
      {open && (
        <div className="grid gap-5 border-t border-slate-200 px-4 py-4 text-sm dark:border-slate-800">
          <Section title={`Información de la solicitud ID: ${order.id}`}>
            <div className="grid gap-1.5 md:grid-cols-2">
              <Field label="Fecha:">{when(order.createdAt)}</Field>
              <Field label="Proveedor:">{order.rel_supplier?.name ?? 'Sin proveedor'}</Field>
              <Field label="Local:">{order.rel_warehouse?.name ?? '---'}</Field>
              <Field label="Monto:">{money(order.total)}</Field>
              <Field label="Fecha de recepción / entrega:">{formatDay(order.deliveryDate, 'dd/MMMM/yyyy') || '---'}</Field>
              <Field label="Estado de la solicitud:">
                <StockOrderStatusBadge status={order.status} />
                {rights.canModify && <StatusActions order={order} />}
              </Field>
            </div>
          </Section>
          <Section title="Productos de la compra">
            <ul className="grid gap-2 md:grid-cols-2">
              {items.map((item) => (
                <li key={item.id} className="flex gap-3 rounded-md border border-slate-200 p-2 dark:border-slate-800">
                  {item.rel_product?.image ? <img src={item.rel_product.image} alt="" className="h-12 w-12 rounded object-cover" /> : <span className="h-12 w-12 shrink-0 rounded bg-slate-100 dark:bg-slate-800" />}
                  <div className="grid min-w-0 flex-1 gap-0.5">
                    <span className="font-medium">{productTitle(item.rel_product?.title, item.combinationString)}</span>
                    <span className="flex flex-wrap gap-x-4">
                      <Field label="Costo base:">{money(item.costWithDiscountsWithoutTaxes)}</Field>
                      <Field label="Cantidad:">{formatNumber(item.stockOrderQuantity)}</Field>
                      <Field label="Costo final:">{money(item.finalCost)}</Field>
                    </span>
                  </div>
                </li>
              ))}
            </ul>
          </Section>
          <div className="flex flex-wrap justify-end gap-2">
            {rights.canModify && order.status === 'pending' && (
              <Button variant="outline" onClick={edit}>
                <Pencil className="h-4 w-4" aria-hidden />
                Editar
              </Button>
            )}
            {rights.canPurchase && !bigSupplier && (
              <Button variant="outline" onClick={makePurchase}>
                <ShoppingCart className="h-4 w-4" aria-hidden />
                Crear compra a partir de esta solicitud
              </Button>
            )}
            <LoadingButton loading={pdf.busy} onClick={() => void pdf.run(() => StockOrderDocument(buildStockOrderInput(order, businessName)))}>
              <FileDown className="h-4 w-4" aria-hidden />
              Descargar PDF
            </LoadingButton>
          </div>
        </div>
      )}
    </li>
  );
}
