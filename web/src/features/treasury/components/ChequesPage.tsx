// "/caja/cheques": every cheque received or issued, filtered from the drawer
// ("?checkNumber=" presets the number), as a table whose rows open their
// detail and as a calendar of due dates.

import { Fragment, useCallback, useMemo, useRef, useState } from 'react';
import { ChevronDown } from 'lucide-react';
import { useAccess } from '@/app/access/use-access';
import { formatDay, readDay } from '@/lib/format/dates';
import { formatMoney, parseApiAmount } from '@/lib/format/money';
import { useChequeRegister, type TreasuryCheque } from '@/services/treasury/cheque-register';
import { MessageAlert } from '@/ui/alert';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import type { CalendarEvent } from '@/ui/calendar/calendar-setup';
import { EventCalendar } from '@/ui/calendar/EventCalendar';
import { cn } from '@/ui/cn';
import { Breadcrumbs, Modal, PageHeader } from '@/ui/dialogs';
import { EmptyState } from '@/ui/empty-state';
import { SpinnerBox } from '@/ui/feedback';
import { AmountPair, CheckList } from '@/ui/filters/drawer-fields';
import { FilterButton, FilterChips, FilterDrawer, useFilterShortcut } from '@/ui/filters/FilterDrawer';
import { hasAnyFilter } from '@/ui/filters/filter-state';
import { useListFilters } from '@/ui/filters/use-list-filters';
import { DateField } from '@/ui/form-pieces/DateField';
import { Input } from '@/ui/input';
import { CellTitle, ColumnList, narrowCells, type ListColumns } from '@/ui/list-columns';
import { ListPager } from '@/ui/ListPager';
import { Tabs, TabsContent, TabsList, TabsTrigger } from '@/ui/tabs';
import {
  checkTypeChoices,
  checkTypeLabels,
  chequeChips,
  chequeOperators,
  chequePresets,
  emptyChequeFilters,
  isCancelled,
  originChoices,
  originLabels,
  possessionChoices,
  possessionLabels,
  rowStates,
  stateChoices,
  type ChequeFilters,
} from '../logic/cheque-filters';
import { ChequeCancelDialog } from './ChequeCancelDialog';
import { ChequeDetail } from './ChequeDetail';
import { HandOverDialog } from './HandOverDialog';
import { destinations } from '@/lib/destinations';

const crumbs = [
  { name: 'Home', path: '/' },
  { name: 'Tesorería', path: destinations.caja.href() },
  { name: 'Cheques', path: destinations.cajaCheques.href() },
];

const columns: ListColumns = {
  row: cn(narrowCells, '@4xl:grid-cols-[minmax(0,1fr)_minmax(0,1fr)_minmax(0,0.9fr)_minmax(0,1fr)_minmax(0,1.3fr)_minmax(0,1.2fr)_minmax(0,0.9fr)_24px] @4xl:gap-3'),
  titleRow: 'hidden @4xl:grid',
  cellTitle: '@4xl:hidden',
};
const titles = ['Nro. cheque', 'Tipo', 'Origen', 'Monto', 'Fecha de vencimiento', 'Estado', 'Tenencia'] as const;
const [numberTitle, typeTitle, originTitle, amountTitle, dueTitle, stateTitle, possessionTitle] = titles;

type Action = { kind: 'hand-over' | 'cancel'; cheque: TreasuryCheque };

const belongsSomewhere = (cheque: TreasuryCheque) => Boolean(cheque.depositId || cheque.disbursementId || cheque.expenseId || cheque.orderId);

export function ChequesPage() {
  const { canModify } = useAccess(destinations.cajaCheques.key);
  const backToFirstPage = useRef<() => void>(() => undefined);
  const filters = useListFilters<ChequeFilters>(emptyChequeFilters, chequePresets, () => backToFirstPage.current());
  const [tab, setTab] = useState('table');
  const [action, setAction] = useState<Action | null>(null);
  const operators = useMemo(() => chequeOperators(filters.applied), [filters.applied]);
  const list = useChequeRegister({ operators, extraKey: [JSON.stringify(filters.applied)] });
  backToFirstPage.current = list.reset;
  const { openDrawer } = filters;
  useFilterShortcut(useCallback(() => openDrawer(), [openDrawer]));
  const chips = chequeChips(filters.applied);
  const filtered = chips.length > 0;
  const draft = filters.draft;

  return (
    <div className="mx-auto grid w-full max-w-6xl gap-4 p-6">
      <Breadcrumbs items={crumbs} />
      <PageHeader title="Cheques" />
      <div className="flex flex-wrap items-center gap-3">
        <FilterButton onClick={openDrawer} count={chips.length} />
        <FilterChips chips={chips} onRemove={(key) => filters.remove(key as keyof ChequeFilters)} onClear={filters.clear} />
      </div>
      <Tabs value={tab} onValueChange={setTab}>
        <TabsList>
          <TabsTrigger value="table">Tabla de cheques</TabsTrigger>
          <TabsTrigger value="calendar">Calendario de vencimientos</TabsTrigger>
        </TabsList>
        <TabsContent value="table" className="mt-4">
          {list.query.isLoading ? (
            <SpinnerBox />
          ) : list.query.isError ? (
            <MessageAlert message="Ocurrió un error al traer los cheques. Por favor, intente más tarde." />
          ) : list.items.length === 0 ? (
            filtered ? (
              <EmptyState title="No se encontraron cheques" text="No encontramos cheques que coincidan con los filtros aplicados. Intenta con otros filtros." />
            ) : (
              <EmptyState title="No hay cheques registrados" text="Los cheques aparecerán aquí cuando se registren en ventas, compras o gastos." />
            )
          ) : (
            <ChequeTable cheques={list.items} canModify={canModify} onAction={setAction} />
          )}
          <ListPager pagination={list} className="mt-3" />
        </TabsContent>
        <TabsContent value="calendar" className="mt-4">
          {tab === 'calendar' && <DueCalendar operators={operators} filterKey={JSON.stringify(filters.applied)} />}
        </TabsContent>
      </Tabs>

      <FilterDrawer open={filters.open} onOpenChange={filters.setOpen} onApply={filters.apply} canApply={hasAnyFilter(draft) || hasAnyFilter(filters.applied)}>
        <Input squared id="cheque-number-filter" label="Número de cheque" placeholder="Buscar por número de cheque..." value={draft.checkNumber} onChange={(event) => filters.updateDraft('checkNumber', event.target.value)} />
        <CheckList title="Tipo de cheque" choices={checkTypeChoices} checked={draft.checkTypes} onChange={(values) => filters.updateDraft('checkTypes', values)} />
        <CheckList title="Origen del cheque" choices={originChoices} checked={draft.origins} onChange={(values) => filters.updateDraft('origins', values)} />
        <CheckList title="Estado del cheque" choices={stateChoices} checked={draft.states} onChange={(values) => filters.updateDraft('states', values)} />
        <CheckList title="Posesión del cheque" choices={possessionChoices} checked={draft.possessions} onChange={(values) => filters.updateDraft('possessions', values)} />
        <AmountPair title="Monto:" from={draft.amountFrom} to={draft.amountTo} onFrom={(text) => filters.updateDraft('amountFrom', text)} onTo={(text) => filters.updateDraft('amountTo', text)} />
        <fieldset className="grid gap-2">
          <legend className="mb-1 text-sm font-medium">Fecha de vencimiento:</legend>
          <DateField placeholder="Vencimiento desde" value={draft.dueFrom} max={draft.dueTo || undefined} onChange={(day) => filters.updateDraft('dueFrom', day)} />
          <DateField placeholder="Vencimiento hasta" value={draft.dueTo} min={draft.dueFrom || undefined} onChange={(day) => filters.updateDraft('dueTo', day)} />
        </fieldset>
      </FilterDrawer>
      {action?.kind === 'hand-over' && <HandOverDialog cheque={action.cheque} onClose={() => setAction(null)} />}
      {action?.kind === 'cancel' && <ChequeCancelDialog cheque={action.cheque} onClose={() => setAction(null)} />}
    </div>
  );
}

function ChequeTable({ cheques, canModify, onAction }: { cheques: TreasuryCheque[]; canModify: boolean; onAction: (action: Action) => void }) {
  const [openId, setOpenId] = useState<string | null>(null);
  return (
    <ColumnList columns={columns} titles={titles} testId="cheque-table">
      {cheques.map((cheque) => {
        const open = openId === cheque.id;
        return (
          <Fragment key={cheque.id}>
            <li className="rounded-lg border border-slate-200 bg-white dark:border-slate-800 dark:bg-slate-950" data-testid={`cheque-${cheque.id}`}>
              <button type="button" aria-expanded={open} onClick={() => setOpenId(open ? null : cheque.id)} className={cn(columns.row, 'w-full px-4 py-3 text-left text-sm')}>
                <CellTitle columns={columns}>{numberTitle}</CellTitle>
                <span className="truncate font-medium">{cheque.checkNumber}</span>
                <CellTitle columns={columns}>{typeTitle}</CellTitle>
                <span>{checkTypeLabels[cheque.checkType] ?? cheque.checkType}</span>
                <CellTitle columns={columns}>{originTitle}</CellTitle>
                <span>{originLabels[cheque.origin] ?? cheque.origin}</span>
                <CellTitle columns={columns}>{amountTitle}</CellTitle>
                <span className="tabular-nums">{formatMoney(parseApiAmount(cheque.amount))}</span>
                <CellTitle columns={columns}>{dueTitle}</CellTitle>
                <span>{formatDay(cheque.dueDate)}</span>
                <CellTitle columns={columns}>{stateTitle}</CellTitle>
                <span className="flex flex-wrap gap-1">
                  {rowStates(cheque).map((state) => (
                    <Badge key={state} variant={state === 'Vencido' || state === 'Cancelado' ? 'destructive-outline' : state === 'Caducado' ? 'warning-outline' : 'success-outline'}>
                      {state}
                    </Badge>
                  ))}
                </span>
                <CellTitle columns={columns}>{possessionTitle}</CellTitle>
                <span>{possessionLabels[cheque.posession ?? ''] ?? '-'}</span>
                <ChevronDown className={cn('col-span-2 h-4 w-4 justify-self-end text-slate-400 @4xl:col-span-1', open && 'rotate-180')} aria-hidden />
              </button>
              {open && (
                <div className="grid gap-4 border-t border-slate-200 px-4 py-4 dark:border-slate-800">
                  <ChequeDetail cheque={cheque} />
                  {canModify && (
                    <div className="flex flex-wrap gap-2">
                      {cheque.posession === 'in-possession' && (
                        <Button variant="outline" onClick={() => onAction({ kind: 'hand-over', cheque })}>
                          Entregar cheque
                        </Button>
                      )}
                      {!isCancelled(cheque) && belongsSomewhere(cheque) && (
                        <Button variant="destructive" onClick={() => onAction({ kind: 'cancel', cheque })}>
                          Cancelar cheque
                        </Button>
                      )}
                    </div>
                  )}
                </div>
              )}
            </li>
          </Fragment>
        );
      })}
    </ColumnList>
  );
}

type DueEvent = CalendarEvent & { cheque: TreasuryCheque };

/** Every cheque of the filters with a due date, as an all-day event on that day. */
function DueCalendar({ operators, filterKey }: { operators: ReturnType<typeof chequeOperators>; filterKey: string }) {
  const list = useChequeRegister({ operators, extraKey: ['calendar', filterKey], hasPagination: false });
  const [chosen, setChosen] = useState<TreasuryCheque | null>(null);
  const [shown, setShown] = useState(false);
  const events = useMemo<DueEvent[]>(
    () =>
      list.items.flatMap((cheque) => {
        const day = readDay(cheque.dueDate);
        if (!day) return [];
        day.setHours(0, 0, 0, 0);
        return [{ id: cheque.id, title: `Cheque (${cheque.checkNumber})`, start: day, end: day, allDay: true, cheque }];
      }),
    [list.items],
  );
  if (list.query.isLoading) return <SpinnerBox />;
  if (list.query.isError) return <MessageAlert message="Ocurrió un error al traer los cheques. Por favor, intente más tarde." />;
  return (
    <>
      <EventCalendar<DueEvent>
        events={events}
        defaultView="month"
        height={600}
        onEventClick={(event) => {
          setChosen(event.cheque);
          setShown(true);
        }}
      />
      <Modal open={shown} onOpenChange={setShown} title="Información del cheque">
        <div className="w-[min(52rem,90vw)]">{chosen ? <ChequeDetail cheque={chosen} /> : <p className="text-sm text-slate-500">No hay información del cheque disponible...</p>}</div>
      </Modal>
    </>
  );
}
