// A supplier's initial debt in the list: its row, and opened, its figures and
// the supplier payments allocated to it.

import { ChevronDown, Copy, ExternalLink } from 'lucide-react';
import { useState, type ReactNode } from 'react';
import { Link, useNavigate } from 'react-router';
import { formatDayMonthTime } from '@/lib/format/dates';
import { formatMoney, parseApiAmount, toCents } from '@/lib/format/money';
import { supplierDebtDetailLabels, supplierDebtRowLabels, type SupplierInitialDebt } from '@/services/purchasing/supplier-initial-debts';
import { Badge, type BadgeVariant } from '@/ui/badge';
import { Button } from '@/ui/button';
import { cn } from '@/ui/cn';
import { toast } from '@/lib/toast/toast-queue';
import { destinations } from '@/lib/destinations';

// Narrow windows stack the row's cells two by two.
export const supplierDebtColumns = 'grid grid-cols-2 items-center gap-2 md:grid-cols-[minmax(0,1.3fr)_minmax(0,1.5fr)_minmax(0,1fr)_minmax(0,1fr)_minmax(0,0.8fr)_24px] md:gap-3';
const columns = supplierDebtColumns;
const statusVariant: Record<string, BadgeVariant> = { pending: 'warning-outline', completed: 'success-outline', received: 'info-outline', rejected: 'destructive-outline', cancelled: 'destructive-outline' };
const money = (value: unknown) => formatMoney(parseApiAmount(value));
const when = (value: string) => formatDayMonthTime(value);

function Field({ label, children }: { label: string; children: ReactNode }) {
  return (
    <p>
      <span className="text-slate-500">{label}</span> {children}
    </p>
  );
}

function Pending({ value }: { value: unknown }) {
  if (value === null || value === undefined || value === '') return <span>---</span>;
  return <span className={cn('font-medium', toCents(parseApiAmount(value)) > 0 && 'text-red-600')}>{money(value)}</span>;
}

export function SupplierDebtCard({ debt }: { debt: SupplierInitialDebt }) {
  const [open, setOpen] = useState(false);
  const navigate = useNavigate();
  const payables = (debt.purchases_payables ?? []).filter((entry) => entry.status !== 'canceled' && entry.status !== 'cancelled');
  const pending = toCents(parseApiAmount(debt.currentRemainingAmount)) > 0;
  const copy = async () => {
    await navigator.clipboard?.writeText(debt.id).catch(() => undefined);
    toast({ title: 'Código copiado', duration: 2000 });
  };
  return (
    <li className="rounded-lg border border-slate-200 bg-white edge-raised dark:border-slate-800 dark:bg-slate-950" data-testid={`supplier-debt-${debt.id}`}>
      <button type="button" className={cn(columns, 'w-full px-4 py-3 text-left text-sm')} aria-expanded={open} onClick={() => setOpen((value) => !value)}>
        <span>{when(debt.createdAt)}</span>
        <span className="truncate">{debt.rel_supplier?.name ?? '---'}</span>
        <span>{money(debt.totalAmount)}</span>
        <Pending value={debt.currentRemainingAmount} />
        <span>
          <Badge variant={statusVariant[debt.status] ?? 'outline'}>{supplierDebtRowLabels[debt.status] ?? debt.status}</Badge>
        </span>
        <ChevronDown className={cn('h-4 w-4 transition-transform', open && 'rotate-180')} aria-hidden />
      </button>
      {open && (
        <div className="grid gap-6 border-t border-slate-200 px-4 py-4 text-sm md:grid-cols-2 dark:border-slate-800">
          <section className="grid content-start gap-1.5">
            <h3 className="font-semibold">Información de la deuda inicial</h3>
            <p className="flex items-center gap-1">
              <span className="text-slate-500">ID:</span> <span className="font-mono text-xs">{debt.id}</span>
              <Button size="icon" variant="ghost" title="Copiar" aria-label="Copiar" onClick={copy}>
                <Copy className="h-3.5 w-3.5" />
              </Button>
            </p>
            <Field label="Fecha:">{when(debt.createdAt)}</Field>
            <Field label="Proveedor:">{debt.rel_supplier?.name ?? '---'}</Field>
            <Field label="Local:">{debt.rel_warehouse?.name ?? 'Error.'}</Field>
            <Field label="Estado de la deuda:">{supplierDebtDetailLabels[debt.status] ?? debt.status}</Field>
            <Field label="Monto original de la deuda:">{money(debt.totalAmount)}</Field>
            <Field label="Pagos asignados a esta deuda:">{money(debt.effectivePayables)}</Field>
            <Field label="Monto pendiente de pago:">
              <Pending value={debt.currentRemainingAmount} />
            </Field>
            {debt.observations?.message && <Field label="Observaciones:">{debt.observations.message}</Field>}
          </section>
          <section className="grid content-start gap-1.5">
            <h3 className="font-semibold">Pagos asignados a la deuda inicial</h3>
            {payables.length === 0 ? (
              <p className="text-slate-500">No hay pagos asignados a esta deuda inicial...</p>
            ) : (
              payables.map((entry) => {
                const disbursementId = entry.transactionInfo?.disbursementId ?? '';
                return (
                  <p key={entry.id} className="flex flex-wrap items-center gap-2">
                    <Link className="inline-flex items-center gap-1 text-sky-700 hover:underline" to={`${destinations.comprasPagos.href()}?disbursementId=${encodeURIComponent(disbursementId)}`}>
                      Asignado desde Pagos a proveedores:
                      <ExternalLink className="h-3 w-3" aria-hidden />
                    </Link>
                    <span className="font-medium">{money(entry.amount)}</span>
                  </p>
                );
              })
            )}
            {pending && (
              <Button variant="outline" size="sm" className="mt-2 justify-self-start" onClick={() => navigate(destinations.comprasPagos.href())}>
                Asignar pago a esta deuda
              </Button>
            )}
          </section>
        </div>
      )}
    </li>
  );
}
