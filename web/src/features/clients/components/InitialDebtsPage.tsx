// "/clientes/deuda-inicial": the initial debts, filtered from the drawer.

import { ChevronDown, Copy, ExternalLink } from 'lucide-react';
import { useState } from 'react';
import { useNavigate } from 'react-router';
import { useAccess } from '@/app/access/use-access';
import { formatDayTime } from '@/lib/format/dates';
import { formatMoney, parseApiAmount } from '@/lib/format/money';
import { fullName } from '@/services/people/buyer';
import { initialDebtStatusLabels, useInitialDebts, type InitialDebt } from '@/services/people/initial-debt';
import { AddButton } from '@/ui/AddButton';
import { MessageAlert } from '@/ui/alert';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { cn } from '@/ui/cn';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { withPickedBuyers } from '@/ui/filters/BuyersFilterField';
import { ChooserField } from '@/ui/filters/ChooserField';
import { AmountPair, CheckList, DayRange } from '@/ui/filters/drawer-fields';
import { FilterBar, FilterDrawer } from '@/ui/filters/FilterDrawer';
import { hasAnyFilter } from '@/ui/filters/filter-state';
import { usePagedListFilters } from '@/ui/filters/use-list-filters';
import { Input } from '@/ui/input';
import { ListFaces } from '@/ui/ListFaces';
import { ListPager } from '@/ui/ListPager';
import { BuyerPicker } from '@/ui/pickers/BuyerPicker';
import { toast } from '@/lib/toast/toast-queue';
import { emptyInitialDebtFilters, initialDebtChips, initialDebtOperators, initialDebtPresets, initialDebtStatusChoices, type InitialDebtFilters } from '../logic/initial-debt-filters';
import { EmptyFace } from '@/ui/ResultFaces';

const columns = 'grid grid-cols-[minmax(0,1.6fr)_minmax(0,1.2fr)_minmax(0,1.4fr)_minmax(0,1fr)_minmax(0,1fr)_minmax(0,0.8fr)_24px] items-center gap-3';
const dayTime = (value: string) => formatDayTime(value);
const statusVariant = { pending: 'warning-outline', completed: 'success-outline', cancelled: 'destructive-outline' } as const;

function DebtCard({ debt }: { debt: InitialDebt }) {
  const [open, setOpen] = useState(false);
  const navigate = useNavigate();
  const client = debt.rel_buyer ? fullName(debt.rel_buyer) : '-';
  const collections = (debt.collections_initial_debt_collections ?? []).filter((entry) => entry.status !== 'cancelled');
  const copy = async () => {
    await navigator.clipboard?.writeText(debt.id).catch(() => undefined);
    toast({ title: 'Código copiado', duration: 2000 });
  };
  return (
    <li className="rounded-lg border border-slate-200 bg-white shadow-sm dark:border-slate-800 dark:bg-slate-950">
      <div className={cn(columns, 'px-4 py-3 text-sm')}>
        <span className="flex min-w-0 items-center gap-1">
          <span className="truncate font-mono text-xs">{debt.id}</span>
          <Button size="icon" variant="ghost" title="Copiar" aria-label="Copiar" onClick={copy}>
            <Copy className="h-3.5 w-3.5" />
          </Button>
        </span>
        <span>{dayTime(debt.createdAt)}</span>
        <span className="truncate">{client}</span>
        <span>{formatMoney(parseApiAmount(debt.amount))}</span>
        <span className="font-medium">{formatMoney(parseApiAmount(debt.remainingAmount))}</span>
        <span>
          <Badge variant={statusVariant[debt.status] ?? 'outline'}>{initialDebtStatusLabels[debt.status] ?? debt.status}</Badge>
        </span>
        <button type="button" aria-label={open ? 'Cerrar' : 'Abrir'} aria-expanded={open} onClick={() => setOpen((value) => !value)}>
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
                <Button variant="outline" size="sm" className="justify-self-start" onClick={() => navigate('/cobros/agregar')}>
                  Agregar cobro para el cliente
                </Button>
              </>
            ) : (
              collections.map((entry) => (
                <p key={entry.id} className="flex items-center gap-2">
                  <span className="text-slate-500">ID del cobro:</span>
                  <button type="button" className="text-sky-700 hover:underline" onClick={() => navigate(`/cobros?depositId=${encodeURIComponent(entry.transactionInfo?.depositId ?? '')}`)}>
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

export function InitialDebtsPage() {
  const navigate = useNavigate();
  const { canModify } = useAccess('/clientes/deuda-inicial');
  const [picking, setPicking] = useState(false);
  const filters = usePagedListFilters<InitialDebtFilters>(emptyInitialDebtFilters, initialDebtPresets);
  const list = useInitialDebts({ operators: initialDebtOperators(filters.applied), extraKey: [JSON.stringify(filters.applied)] });
  filters.restartOnChange(list);
  const draft = filters.draft;
  const chips = initialDebtChips(filters.applied);
  const add = canModify && <AddButton onClick={() => navigate('/clientes/deuda-inicial/agregar')}>Agregar</AddButton>;

  return (
    <div className="mx-auto grid max-w-6xl gap-4 p-6">
      <Breadcrumbs items={[{ name: 'Home', path: '/' }, { name: 'Clientes', path: '/clientes' }, { name: 'Deuda inicial', path: '/clientes/deuda-inicial' }]} />
      <PageHeader title="Deuda Inicial" actions={add} />
      <FilterBar filters={filters} chips={chips} />
      <ListFaces
        list={list}
        failure={<MessageAlert message="Ocurrió un error al traer las deudas iniciales! Por favor, intente más tarde." />}
        empty={<EmptyFace title="No hay deuda inicial" text="Registra la deuda inicial de tus clientes" action={canModify && <Button onClick={() => navigate('/clientes/deuda-inicial/agregar')}>Agregar deuda inicial</Button>} />}
      >
        <div className={cn(columns, 'px-4 text-xs font-semibold uppercase tracking-wide text-slate-500')}>
          <span>ID de la deuda</span>
          <span>Fecha</span>
          <span>Cliente</span>
          <span>Deuda Total</span>
          <span>Deuda pendiente</span>
          <span>Estado</span>
          <span />
        </div>
        <ul className="grid gap-2">
          {list.items.map((debt) => (
            <DebtCard key={debt.id} debt={debt} />
          ))}
        </ul>
        {list.totalPages > 1 && <ListPager pagination={list} />}
      </ListFaces>

      <FilterDrawer open={filters.open} onOpenChange={filters.setOpen} onApply={filters.apply} canApply={hasAnyFilter(draft) || hasAnyFilter(filters.applied)}>
        <Input squared label="ID del cobro" placeholder="Buscar un cobro por ID..." value={draft.id} onChange={(event) => filters.updateDraft('id', event.target.value)} />
        <ChooserField title="Cliente" buttonText="Seleccionar clientes" chosen={draft.buyers} onRemove={(id) => filters.updateDraft('buyers', draft.buyers.filter((entry) => entry.id !== id))} onOpen={() => setPicking(true)} />
        <CheckList title="Estado" choices={initialDebtStatusChoices} checked={draft.statuses} onChange={(values) => filters.updateDraft('statuses', values)} />
        <AmountPair title="Monto de la deuda:" from={draft.amountFrom} to={draft.amountTo} onFrom={(text) => filters.updateDraft('amountFrom', text)} onTo={(text) => filters.updateDraft('amountTo', text)} />
        <AmountPair title="Deuda pendiente de cobrar:" from={draft.remainingFrom} to={draft.remainingTo} onFrom={(text) => filters.updateDraft('remainingFrom', text)} onTo={(text) => filters.updateDraft('remainingTo', text)} />
        <DayRange title="Fecha de creación de la deuda:" from={draft.dateFrom} to={draft.dateTo} onFrom={(day) => filters.updateDraft('dateFrom', day)} onTo={(day) => filters.updateDraft('dateTo', day)} />
      </FilterDrawer>
      <BuyerPicker
        open={picking}
        onOpenChange={setPicking}
        held={draft.buyers}
        onApply={(buyers) => filters.updateDraft('buyers', withPickedBuyers(draft.buyers, buyers))}
      />
    </div>
  );
}
