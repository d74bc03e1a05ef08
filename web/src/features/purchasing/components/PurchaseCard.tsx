// One purchase of "/compras": its row, and when opened its request, data,
// due dates, products, taxes, discounts, refunds, payments and actions.

import { Copy, ExternalLink } from 'lucide-react';
import { useState, type ReactNode } from 'react';
import { Link, useNavigate } from 'react-router';
import { dueDateLabels, dueDateState } from '@/domain/purchasing/due-dates';
import { sumRates } from '@/domain/purchasing/rates';
import { formatDay, formatDayMonthTime } from '@/lib/format/dates';
import { formatMoney, parseApiAmount, toCents } from '@/lib/format/money';
import { purchaseStatusLabels, type Purchase, type PurchaseStatus } from '@/domain/purchasing/purchase-records';
import { Badge, type BadgeVariant } from '@/ui/badge';
import { Button } from '@/ui/button';
import { cn } from '@/ui/cn';
import { CellTitle, narrowCells, type ListColumns } from '@/ui/list-columns';
import { toast } from '@/lib/toast/toast-queue';
import { money, productTitle, RowToggle, Section } from './detail-parts';
import { ReceivePurchaseDialog } from './ReceivePurchaseDialog';
import { formatNumber } from '@/lib/format/numbers';
import { destinations } from '@/lib/destinations';

export const purchaseColumns: ListColumns = {
  row: cn(narrowCells, '@2xl:grid-cols-[minmax(0,1.4fr)_minmax(0,1.3fr)_minmax(0,1.4fr)_minmax(0,1fr)_minmax(0,1fr)_minmax(0,0.8fr)_24px] @2xl:gap-3'),
  titleRow: 'hidden @2xl:grid',
  cellTitle: '@2xl:hidden',
};
export const purchaseTitles = ['Nro. factura / remito', 'Fecha', 'Proveedor', 'Monto total', 'Monto pendiente', 'Estado'] as const;
const [numberTitle, dateTitle, supplierTitle, totalTitle, remainingTitle, statusTitle] = purchaseTitles;

const statusVariant: Record<PurchaseStatus, BadgeVariant> = { pending: 'warning-outline', received: 'info-outline', completed: 'success-outline', cancelled: 'destructive-outline' };
const when = (value: unknown) => formatDayMonthTime(value) || '---';

function Field({ label, children }: { label: string; children: ReactNode }) {
  return (
    <p>
      <span className="text-slate-500">{label}</span> {children}
    </p>
  );
}

function StatusBadge({ status }: { status: string }) {
  return <Badge variant={statusVariant[status as PurchaseStatus] ?? 'outline'}>{purchaseStatusLabels[status as PurchaseStatus] ?? status}</Badge>;
}

/** The item discounts by name, with the products each one applies to. */
function discountsByName(purchase: Purchase) {
  const groups = new Map<string, { name: string; rate: number; products: string[] }>();
  for (const item of purchase.purchases_items ?? []) {
    for (const discount of item.appliedDiscounts ?? []) {
      const group = groups.get(discount.name) ?? { name: discount.name, rate: discount.rate, products: [] };
      group.products.push(item.rel_product?.title ?? '---');
      groups.set(discount.name, group);
    }
  }
  return [...groups.values()];
}

export function PurchaseCard({ purchase, canModify }: { purchase: Purchase; canModify: boolean }) {
  const [open, setOpen] = useState(false);
  const [receiving, setReceiving] = useState(false);
  const navigate = useNavigate();
  const remaining = purchase.currentRemainingAmount;
  const remainingCents = toCents(parseApiAmount(remaining));
  const hasRemaining = remaining !== null && remaining !== undefined;
  // Marking the goods received is a write of "/compras/administrar".
  const receivable = purchase.deliveryStatus !== 'received' && purchase.status !== 'cancelled';
  const copy = async () => {
    await navigator.clipboard?.writeText(purchase.externalPurchaseId ?? '').catch(() => undefined);
    toast({ title: 'Código copiado', duration: 2000 });
  };
  const now = new Date();
  const items = purchase.purchases_items ?? [];
  const discounts = discountsByName(purchase);
  const payables = purchase.purchases_payables ?? [];
  const extraMargin = parseApiAmount(purchase.extraAmountMargin);
  const fromRequest = purchase.stockOrderId
    ? purchase.rel_supplier?.isBigSupplier
      ? `${destinations.comprasSolicitudCompra.href()}?tab=b2b-orders&b2bStockOrderId=${encodeURIComponent(purchase.stockOrderId)}`
      : `${destinations.comprasSolicitudCompra.href()}?stockOrderId=${encodeURIComponent(purchase.stockOrderId)}`
    : null;

  return (
    <li className="rounded-lg border border-slate-200 bg-white dark:border-slate-800 dark:bg-slate-950" data-testid={`purchase-${purchase.id}`}>
      <div className={cn(purchaseColumns.row, 'px-4 py-3 text-sm')}>
        <CellTitle columns={purchaseColumns}>{numberTitle}</CellTitle>
        <span className="flex min-w-0 items-center gap-1">
          <span className="truncate font-mono text-xs">{purchase.externalPurchaseId || '---'}</span>
          {purchase.externalPurchaseId && (
            <Button size="icon" variant="ghost" title="Copiar" aria-label="Copiar" onClick={copy}>
              <Copy className="h-3.5 w-3.5" />
            </Button>
          )}
        </span>
        <CellTitle columns={purchaseColumns}>{dateTitle}</CellTitle>
        <span>{when(purchase.createdAt)}</span>
        <CellTitle columns={purchaseColumns}>{supplierTitle}</CellTitle>
        <span className="truncate">{purchase.rel_supplier?.name ?? '---'}</span>
        <CellTitle columns={purchaseColumns}>{totalTitle}</CellTitle>
        <span>{money(purchase.totalAmountWithTaxes)}</span>
        <CellTitle columns={purchaseColumns}>{remainingTitle}</CellTitle>
        <span className={cn('font-medium', hasRemaining && (remainingCents > 0 ? 'text-red-600' : 'text-emerald-600'))}>{hasRemaining ? money(remaining) : '---'}</span>
        <CellTitle columns={purchaseColumns}>{statusTitle}</CellTitle>
        <span>
          <StatusBadge status={purchase.status} />
        </span>
        <span className="col-span-2 justify-self-end @2xl:col-span-1">
          <RowToggle open={open} onToggle={() => setOpen((value) => !value)} />
        </span>
      </div>
      {open && (
        <div className="grid gap-5 border-t border-slate-200 px-4 py-4 text-sm dark:border-slate-800">
          {fromRequest && (
            <p className="rounded-md bg-sky-50 px-3 py-2 text-sky-900 dark:bg-sky-950 dark:text-sky-100">
              Esta compra fue creada a partir de la siguiente solicitud de compra:{' '}
              <Link className="font-medium underline" to={fromRequest}>
                {purchase.stockOrderId}
              </Link>
            </p>
          )}
          <div className="grid gap-5 md:grid-cols-2">
            <Section title={`Información de la compra ${purchase.id}`}>
              <Field label="Número de la factura / remito:">{purchase.externalPurchaseId || '---'}</Field>
              <Field label="Fecha:">{when(purchase.createdAt)}</Field>
              <Field label="Proveedor:">{purchase.rel_supplier?.name ?? '---'}</Field>
              <Field label="Local:">{purchase.rel_warehouse?.name ?? '---'}</Field>
              <Field label="Estado de la compra:">
                <StatusBadge status={purchase.status} />
              </Field>
              <Field label="Estado de la recepción:">{purchase.deliveryStatus === 'received' ? 'Recibida' : 'Pendiente'}</Field>
              <Field label="Monto:">{money(purchase.totalAmountWithTaxes)}</Field>
              <Field label="Pago:">{money(purchase.effectivePayables)}</Field>
              <Field label="Monto pendiente de pago al primer vencimiento vigente:">{hasRemaining ? money(remaining) : '---'}</Field>
            </Section>
            {(purchase.dueDates ?? []).length > 0 && (
              <Section title="Vencimientos de la compra">
                {(purchase.dueDates ?? []).map((entry, index) => (
                  <div key={index} className="grid gap-0.5 rounded-md border border-slate-200 p-2 dark:border-slate-800">
                    <Field label="Si paga antes de:">{formatDay(entry.dueDate, 'dd/MMMM/yyy')}</Field>
                    <Field label="Se aplica el descuento:">{entry.discountName || '---'}</Field>
                    <Field label="Con este porcentaje:">{`${entry.discountRate ?? 0}%`}</Field>
                    <Field label="Ahorro de:">{money(entry.discountValue)}</Field>
                    <Field label="Estado:">{dueDateLabels[dueDateState(entry.dueDate, now)]}</Field>
                  </div>
                ))}
              </Section>
            )}
          </div>
          <Section title="Productos de la compra">
            <ul className="grid gap-2">
              {items.map((item) => (
                <li key={item.id} className="flex gap-3 rounded-md border border-slate-200 p-2 dark:border-slate-800">
                  {item.rel_product?.image ? <img src={item.rel_product.image} alt="" className="h-12 w-12 rounded object-cover" /> : <span className="h-12 w-12 rounded bg-slate-100 dark:bg-slate-800" />}
                  <div className="grid flex-1 gap-0.5 sm:grid-cols-3">
                    <span className="font-medium sm:col-span-3">{productTitle(item.rel_product?.title, item.combinationString)}</span>
                    <Field label="Costo base:">{money(item.costWithDiscountsWithoutTaxes)}</Field>
                    <Field label="Cantidad:">{formatNumber(item.purchaseQuantity)}</Field>
                    <Field label="Cantidad recibida:">{formatNumber(item.receivedQuantity)}</Field>
                    <Field label="Cantidad pendiente:">{formatNumber(item.pendingQuantity)}</Field>
                    <Field label="Descuentos:">{`${formatNumber(sumRates((item.appliedDiscounts ?? []).map((entry) => entry.rate)), 2)}%`}</Field>
                    <Field label="Costo final:">{money(item.finalCost)}</Field>
                  </div>
                </li>
              ))}
            </ul>
          </Section>
          <div className="grid gap-5 md:grid-cols-2">
            <Section title="Impuestos de la compra">
              {(purchase.taxes ?? []).length === 0 ? (
                <p className="text-slate-500">---</p>
              ) : (
                (purchase.taxes ?? []).map((tax, index) => (
                  <p key={index}>
                    <span className="font-medium">{tax.type}</span> <span className="text-slate-500">Porcentaje:</span> {formatNumber(tax.percentage, 2)}% <span className="text-slate-500">Monto:</span> {money(tax.value)}
                  </p>
                ))
              )}
            </Section>
            <Section title="Descuentos aplicados a los productos">
              {discounts.length === 0 ? (
                <p className="text-slate-500">Este descuento no se aplica a ningún producto</p>
              ) : (
                discounts.map((group) => (
                  <div key={group.name}>
                    <p className="font-medium">{`Nombre: ${group.name} - Porcentaje: ${formatNumber(group.rate, 2)}%`}</p>
                    <p className="text-slate-500">Productos a los cuales se aplica este descuento:</p>
                    <p>{group.products.join(', ')}</p>
                  </div>
                ))
              )}
            </Section>
            <Section title="Devoluciones a fin de período">
              {(purchase.extraDiscounts ?? []).length === 0 && toCents(extraMargin) <= 0 ? (
                <p className="text-slate-500">No hay devoluciones cargadas</p>
              ) : (
                <>
                  {(purchase.extraDiscounts ?? []).map((entry, index) => (
                    <div key={index} className="grid gap-0.5">
                      <Field label="Nombre del descuento:">{entry.discountName || '---'}</Field>
                      <Field label="Monto base del cálculo:">{money(entry.baseAmount)}</Field>
                      <Field label="Porcentaje:">{`${entry.discountRate ?? 0}%`}</Field>
                      <Field label="Monto a devolver:">{money(entry.discountValue)}</Field>
                    </div>
                  ))}
                  {toCents(extraMargin) > 0 && (
                    <p>
                      Monto extra <span className="text-slate-500">$ --- / --- %</span> {formatMoney(extraMargin)}
                    </p>
                  )}
                </>
              )}
            </Section>
            <Section title="Pagos asignados a la compra">
              {payables.length === 0 ? (
                <p className="text-slate-500">No hay pagos asignados a esta compra</p>
              ) : (
                payables.map((payable) => (
                  <p key={payable.id} className="flex flex-wrap items-center gap-2">
                    <span className="text-slate-500">Asignado desde Pagos a proveedores:</span>
                    {payable.status === 'canceled' && <Badge variant="destructive-outline">Cancelado</Badge>}
                    {money(payable.amount)}
                    {payable.transactionInfo?.disbursementId && (
                      <Link className="text-sky-700 hover:underline" to={`${destinations.comprasPagos.href()}?disbursementId=${encodeURIComponent(payable.transactionInfo.disbursementId)}`}>
                        {payable.transactionInfo.disbursementId}
                        <ExternalLink className="ml-1 inline h-3 w-3" />
                      </Link>
                    )}
                  </p>
                ))
              )}
            </Section>
          </div>
          {(remainingCents > 0 || (canModify && receivable)) && (
            <div className="flex flex-wrap justify-end gap-2">
              {remainingCents > 0 && (
                <Button variant="outline" onClick={() => navigate(destinations.comprasPagos.href())}>
                  Pagar compra
                </Button>
              )}
              {canModify && receivable && <Button onClick={() => setReceiving(true)}>Marcar como recibida</Button>}
            </div>
          )}
          <ReceivePurchaseDialog purchaseId={purchase.id} open={receiving} onOpenChange={setReceiving} />
        </div>
      )}
    </li>
  );
}
