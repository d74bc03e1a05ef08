// "/caja/gastos": the expenses, newest first, filtered from the drawer
// ("?expenseId=" presets the id); a row opens its detail with its payment
// methods, its cheques' links, the edit and the proof.

import { ChevronDown } from 'lucide-react';
import { useMemo, useState } from 'react';
import { Link, useNavigate } from 'react-router';
import { useAccess } from '@/app/access/use-access';
import { formatInstant } from '@/lib/format/dates';
import { formatMoney, parseApiAmount, sumMoney } from '@/lib/format/money';
import { useExpenses, type Expense, type ExpensePerson } from '@/services/treasury/expenses';
import { AddButton } from '@/ui/AddButton';
import { MessageAlert } from '@/ui/alert';
import { Button } from '@/ui/button';
import { cn } from '@/ui/cn';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { EmptyState } from '@/ui/empty-state';
import { FileViewerDialog } from '@/ui/FileViewerDialog';
import { AmountPair, DayRange } from '@/ui/filters/drawer-fields';
import { FilterBar, FilterDrawer } from '@/ui/filters/FilterDrawer';
import { hasAnyFilter } from '@/ui/filters/filter-state';
import { usePagedListFilters } from '@/ui/filters/use-list-filters';
import { WarehousesFilterField } from '@/ui/filters/WarehousesFilterField';
import { Input } from '@/ui/input';
import { CellTitle, ColumnList, narrowCells, type ListColumns } from '@/ui/list-columns';
import { ListFaces } from '@/ui/ListFaces';
import { ListPager } from '@/ui/ListPager';
import { closedAtPattern } from '../logic/desk-texts';
import { emptyExpenseFilters, expenseChips, expenseOperators, expensePresets, type ExpenseFilters } from '../logic/expense-filters';
import { destinations } from '@/lib/destinations';

const crumbs = [
  { name: 'Home', path: '/' },
  { name: 'Tesoreria', path: destinations.caja.href() },
  { name: 'Gastos', path: destinations.cajaGastos.href() },
];

const columns: ListColumns = {
  row: cn(narrowCells, '@3xl:grid-cols-[minmax(0,1.1fr)_minmax(0,1.2fr)_minmax(0,1fr)_minmax(0,1.1fr)_minmax(0,1fr)_minmax(0,1fr)_24px] @3xl:gap-3'),
  titleRow: 'hidden @3xl:grid',
  cellTitle: '@3xl:hidden',
};
const titles = ['Tipo', 'Fecha', 'Monto', 'Creado por', 'Empleado', 'Local'] as const;
const [typeTitle, dateTitle, amountTitle, creatorTitle, employeeTitle, shopTitle] = titles;
const personName = (person: ExpensePerson | null | undefined) => [person?.name, person?.lastName].filter(Boolean).join(' ');

export function ExpensesPage() {
  const navigate = useNavigate();
  const { canModify } = useAccess(destinations.cajaGastos.key);
  const filters = usePagedListFilters<ExpenseFilters>(emptyExpenseFilters, expensePresets);
  const operators = useMemo(() => expenseOperators(filters.applied), [filters.applied]);
  const list = useExpenses({ operators, extraKey: [JSON.stringify(filters.applied)] });
  filters.restartOnChange(list);
  const chips = expenseChips(filters.applied);
  const draft = filters.draft;
  const add = () => navigate(destinations.cajaGastosAgregar.href());

  return (
    <div className="mx-auto grid w-full max-w-6xl gap-4 p-6">
      <Breadcrumbs items={crumbs} />
      <PageHeader
        title="Gastos"
        actions={canModify && <AddButton onClick={add}>Agregar gasto</AddButton>}
      />
      <FilterBar filters={filters} chips={chips} />
      <ListFaces
        list={list}
        failure={<MessageAlert message="Ocurrió un error al traer los gastos. Por favor, intente más tarde." />}
        empty={<EmptyState title="No hay gastos registrados" text="Lleva un registro de todos tus gastos" action={canModify && <Button onClick={add}>Registrar gasto</Button>} />}
      >
        <ColumnList columns={columns} titles={titles}>
          {list.items.map((expense) => (
            <ExpenseRow key={expense.id} expense={expense} canModify={canModify} />
          ))}
        </ColumnList>
      </ListFaces>
      <ListPager pagination={list} className="mt-2" />

      <FilterDrawer open={filters.open} onOpenChange={filters.setOpen} onApply={filters.apply} canApply={hasAnyFilter(draft) || hasAnyFilter(filters.applied)}>
        <Input squared id="expense-id-filter" label="ID del gasto" placeholder="Buscar un gasto por ID..." value={draft.id} onChange={(event) => filters.updateDraft('id', event.target.value)} />
        <WarehousesFilterField chosen={draft.shops} onChange={(shops) => filters.updateDraft('shops', shops)} />
        <AmountPair title="Monto total del gasto:" from={draft.amountFrom} to={draft.amountTo} onFrom={(text) => filters.updateDraft('amountFrom', text)} onTo={(text) => filters.updateDraft('amountTo', text)} />
        <DayRange title="Fecha de creación del gasto:" words={['Fecha desde', 'Fecha hasta']} from={draft.dateFrom} to={draft.dateTo} onFrom={(day) => filters.updateDraft('dateFrom', day)} onTo={(day) => filters.updateDraft('dateTo', day)} />
      </FilterDrawer>
    </div>
  );
}

function ExpenseRow({ expense, canModify }: { expense: Expense; canModify: boolean }) {
  const [open, setOpen] = useState(false);
  const amount = formatMoney(parseApiAmount(expense.amount));
  const creator = personName(expense.rel_user) || '-';
  const employee = personName(expense.rel_employee) || expense.employeeName || '-';
  return (
    <li className="rounded-lg border border-slate-200 bg-white dark:border-slate-800 dark:bg-slate-950" data-testid={`expense-${expense.id}`}>
      <button type="button" aria-expanded={open} onClick={() => setOpen(!open)} className={cn(columns.row, 'w-full px-4 py-3 text-left text-sm')}>
        <CellTitle columns={columns}>{typeTitle}</CellTitle>
        <span className="font-medium">{expense.type ?? '-'}</span>
        <CellTitle columns={columns}>{dateTitle}</CellTitle>
        <span>{formatInstant(expense.createdAt, closedAtPattern)}</span>
        <CellTitle columns={columns}>{amountTitle}</CellTitle>
        <span className="tabular-nums">{amount}</span>
        <CellTitle columns={columns}>{creatorTitle}</CellTitle>
        <span className="truncate">{creator}</span>
        <CellTitle columns={columns}>{employeeTitle}</CellTitle>
        <span className="truncate">{employee}</span>
        <CellTitle columns={columns}>{shopTitle}</CellTitle>
        <span className="truncate">{expense.rel_warehouse?.name ?? '-'}</span>
        <ChevronDown className={cn('col-span-2 h-4 w-4 justify-self-end text-slate-400 @3xl:col-span-1', open && 'rotate-180')} aria-hidden />
      </button>
      {open && (
        <div className="grid gap-4 border-t border-slate-200 px-4 py-4 text-sm md:grid-cols-2 dark:border-slate-800">
          <div className="grid content-start gap-1">
            <p><span className="text-slate-500">Monto:</span> {amount}</p>
            <p><span className="text-slate-500">Creado por:</span> {creator}</p>
            <p><span className="text-slate-500">Empleado:</span> {employee}</p>
            <p><span className="text-slate-500">Local:</span> {expense.rel_warehouse?.name ?? '-'}</p>
            {expense.description && <p><span className="text-slate-500">Descripción:</span> {expense.description}</p>}
          </div>
          <div className="grid content-start gap-2">
            <p className="font-semibold">Métodos de pago</p>
            {(expense.paymentMethods ?? []).map((line) => (
              <div key={line.checkoutFeeId} className="grid gap-0.5">
                <p className="flex justify-between gap-2">
                  <span>{line.checkoutFeeName}</span>
                  <span className="tabular-nums">{formatMoney(sumMoney([parseApiAmount(line.amount), parseApiAmount(line.checkoutFee), parseApiAmount(line.taxesOverCheckoutFee)]))}</span>
                </p>
                {(line.checkInfo ?? []).map((cheque) => (
                  <Link key={`${cheque.checkNumber}-${cheque.bankMdId}`} to={`${destinations.cajaCheques.href()}?checkNumber=${encodeURIComponent(cheque.checkNumber)}`} className="text-xs text-sky-700 hover:underline dark:text-sky-400">
                    Cheque Nº: {cheque.checkNumber}
                  </Link>
                ))}
              </div>
            ))}
            <div className="mt-2 flex flex-wrap items-center gap-2">
              {canModify && (
                <Link to={destinations.cajaGastosEditar.href({ id: expense.id })} className="rounded-md border border-slate-300 px-3 py-1.5 text-sm font-medium hover:bg-slate-50 dark:border-slate-700 dark:hover:bg-slate-900">
                  Editar gasto
                </Link>
              )}
              {expense.proofOfPurchase && <FileViewerDialog file={expense.proofOfPurchase} label="Ver comprobante" title="Comprobante de pago" name={`comprobante-de-gasto-${expense.id}`} />}
            </div>
          </div>
        </div>
      )}
    </li>
  );
}
