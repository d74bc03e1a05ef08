// A client's initial debt in the list: its row, and opened, its figures and the collections that paid it.

import { ChevronDown, Copy, ExternalLink } from 'lucide-react';
import { useState } from 'react';
import { useNavigate } from 'react-router';
import { formatDayTime } from '@/lib/format/dates';
import { formatMoney, parseApiAmount } from '@/lib/format/money';
import { fullName } from '@/services/people/buyer';
import { initialDebtStatusLabels, type InitialDebt } from '@/services/people/initial-debt';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { cn } from '@/ui/cn';
import { CellTitle, narrowCells, type ListColumns } from '@/ui/list-columns';
import { toast } from '@/lib/toast/toast-queue';
import { destinations } from '@/lib/destinations';

// A table row while the list is wide; below that, labelled cards, so an amount
// keeps "$" and its figures on one line beside its title.
export const clientDebtColumns = cn(narrowCells, '@3xl:grid-cols-[minmax(0,1.6fr)_minmax(0,1.2fr)_minmax(0,1.4fr)_minmax(0,1fr)_minmax(0,1fr)_minmax(6rem,0.8fr)_24px] @3xl:gap-3');
export const clientDebtTitles = ['ID de la deuda', 'Fecha', 'Cliente', 'Deuda Total', 'Deuda pendiente', 'Estado'] as const;
const columns = clientDebtColumns;
const cellColumns: ListColumns = { row: clientDebtColumns, titleRow: 'hidden @3xl:grid', cellTitle: '@3xl:hidden' };
const dayTime = (value: string) => formatDayTime(value);
const statusVariant = { pending: 'warning-outline', completed: 'success-outline', cancelled: 'destructive-outline' } as const;

export function ClientDebtCard({ debt }: { debt: InitialDebt }) {
  const [open, setOpen] = useState(false);
  const navigate = useNavigate();
  const client = debt.rel_buyer ? fullName(debt.rel_buyer) : '-';
  const collections = (debt.collections_initial_debt_collections ?? []).filter((entry) => entry.status !== 'cancelled');
  const copy = async () => {
    await navigator.clipboard?.writeText(debt.id).catch(() => undefined);
    toast({ title: 'Código copiado', duration: 2000 });
  };
  return (
    <li className="rounded-lg border border-slate-200 bg-white edge-raised dark:border-slate-800 dark:bg-slate-950">
      <div className={cn(columns, 'px-4 py-3 text-sm')}>
        <CellTitle columns={cellColumns}>{clientDebtTitles[0]}</CellTitle>
        <span className="flex min-w-0 items-center gap-1">
          <span className="truncate font-mono text-xs">{debt.id}</span>
          <Button size="icon" variant="ghost" title="Copiar" aria-label="Copiar" onClick={copy}>
            <Copy className="h-3.5 w-3.5" />
          </Button>
        </span>
        <CellTitle columns={cellColumns}>{clientDebtTitles[1]}</CellTitle>
        <span>{dayTime(debt.createdAt)}</span>
        <CellTitle columns={cellColumns}>{clientDebtTitles[2]}</CellTitle>
        <span className="truncate">{client}</span>
        <CellTitle columns={cellColumns}>{clientDebtTitles[3]}</CellTitle>
        <span className="whitespace-nowrap">{formatMoney(parseApiAmount(debt.amount))}</span>
        <CellTitle columns={cellColumns}>{clientDebtTitles[4]}</CellTitle>
        <span className="whitespace-nowrap font-medium">{formatMoney(parseApiAmount(debt.remainingAmount))}</span>
        <CellTitle columns={cellColumns}>{clientDebtTitles[5]}</CellTitle>
        <span>
          <Badge variant={statusVariant[debt.status] ?? 'outline'}>{initialDebtStatusLabels[debt.status] ?? debt.status}</Badge>
        </span>
        <button type="button" className="col-span-2 justify-self-end @3xl:col-span-1" aria-label={open ? 'Cerrar' : 'Abrir'} aria-expanded={open} onClick={() => setOpen((value) => !value)}>
          <ChevronDown className={cn('h-4 w-4 transition-transform', open && 'rotate-180')} aria-hidden />
        </button>
      </div>
      {open && (
        <div className="grid gap-4 border-t border-slate-200 px-4 py-4 text-sm md:grid-cols-3 dark:border-slate-800">
          <div className="grid content-start gap-1">
            <h3 className="font-semibold">Información de la Deuda</h3>
            <p><span className="text-slate-500">ID de la deuda:</span> {debt.id}</p>
            <p><span className="text-slate-500">Fecha:</span> {dayTime(debt.createdAt)}</p>
            <p><span className="text-slate-500">Cliente:</span> {client}</p>
            <p><span className="text-slate-500">Estado:</span> {initialDebtStatusLabels[debt.status] ?? debt.status}</p>
            {debt.observations?.message && <p><span className="text-slate-500">Observaciones:</span> {debt.observations.message}</p>}
          </div>
          <div className="grid content-start gap-1">
            <h3 className="font-semibold">Información Financiera</h3>
            <p><span className="text-slate-500">Deuda total:</span> {formatMoney(parseApiAmount(debt.amount))}</p>
            <p><span className="text-slate-500">Deuda restante:</span> {formatMoney(parseApiAmount(debt.remainingAmount))}</p>
            <p><span className="text-slate-500">Deuda pagada:</span> {formatMoney(parseApiAmount(debt.effectiveCollection))}</p>
          </div>
          <div className="grid content-start gap-1">
            <h3 className="font-semibold">Cobros de la deuda</h3>
            {collections.length === 0 ? (
              <>
                <p className="text-slate-500">Esta deuda no tiene cobros aún...</p>
                <Button variant="outline" size="sm" className="justify-self-start" onClick={() => navigate(destinations.cobrosAgregar.href())}>
                  Agregar cobro para el cliente
                </Button>
              </>
            ) : (
              collections.map((entry) => (
                <p key={entry.id} className="flex items-center gap-2">
                  <span className="text-slate-500">ID del cobro:</span>
                  <button type="button" className="text-sky-700 hover:underline" onClick={() => navigate(`${destinations.cobros.href()}?depositId=${encodeURIComponent(entry.transactionInfo?.depositId ?? '')}`)}>
                    {entry.transactionInfo?.depositId ?? entry.collectionId}
                    <ExternalLink className="ml-1 inline h-3 w-3" />
                  </button>
                  <span className="text-slate-500">Monto:</span> {formatMoney(parseApiAmount(entry.amount))}
                </p>
              ))
            )}
          </div>
        </div>
      )}
    </li>
  );
}
