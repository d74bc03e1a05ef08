// The list of supplier payments ("/compras/pagos") or of collections
// ("/cobros"): newest first, 10 a page, filtered from the drawer, each row
// opening its detail.

import { ChevronDown, Copy } from 'lucide-react';
import { useState } from 'react';
import { useNavigate } from 'react-router';
import { useAccess } from '@/app/access/use-access';
import { allocatedAmount } from '@/domain/treasury/payment-figures';
import { formatMoney, parseApiAmount } from '@/lib/format/money';
import { useDeposits, useDisbursements, type Deposit, type Disbursement } from '@/services/treasury/treasury-payments';
import { AddButton } from '@/ui/AddButton';
import { MessageAlert } from '@/ui/alert';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { cn } from '@/ui/cn';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { BuyersFilterField } from '@/ui/filters/BuyersFilterField';
import { AmountPair, CheckList, DayRange } from '@/ui/filters/drawer-fields';
import { FilterBar, FilterDrawer } from '@/ui/filters/FilterDrawer';
import { hasAnyFilter } from '@/ui/filters/filter-state';
import { SuppliersFilterField } from '@/ui/filters/SuppliersFilterField';
import { usePagedListFilters } from '@/ui/filters/use-list-filters';
import { WarehousesFilterField } from '@/ui/filters/WarehousesFilterField';
import { Input } from '@/ui/input';
import { ListFaces } from '@/ui/ListFaces';
import { ListPager } from '@/ui/ListPager';
import { EmptyFace } from '@/ui/ResultFaces';
import { CellTitle, ColumnList, narrowCells, type ListColumns } from '@/ui/list-columns';
import { toast } from '@/lib/toast/toast-queue';
import { emptyPaymentFilters, paymentChips, paymentOperators, paymentPresets, type PaymentFilters } from '../logic/payment-filters';
import { flowTexts, paymentListDateText, statusChoices, statusLabel, type FlowKind } from '../logic/payment-flows';
import { useCanAllocate } from '../allocation/hooks/use-start-allocation';
import { PaymentDetail } from './PaymentDetail';
import { destinations } from '@/lib/destinations';

const columns: ListColumns = {
  row: cn(narrowCells, '@2xl:grid-cols-[minmax(0,1.5fr)_minmax(0,1.3fr)_minmax(0,1.3fr)_minmax(0,1fr)_minmax(0,1fr)_minmax(0,0.8fr)_24px] @2xl:gap-3'),
  titleRow: 'hidden @2xl:grid',
  cellTitle: '@2xl:hidden',
};
const money = (value: unknown) => formatMoney(parseApiAmount(value));

const headers: Record<FlowKind, string[]> = {
  supplier: ['ID del pago', 'Fecha', 'Proveedor', 'Monto pagado', 'Monto asignado', 'Estado'],
  client: ['ID del cobro', 'Fecha', 'Monto cobrado', 'Monto asignado', 'Monto pendiente', 'Estado'],
};

function PaymentRow({ flow, payment, canModify, canAllocate }: { flow: FlowKind; payment: Disbursement | Deposit; canModify: boolean; canAllocate: boolean }) {
  const [open, setOpen] = useState(false);
  const status = statusLabel(flow, payment.status);
  const copy = async () => {
    await navigator.clipboard?.writeText(payment.id).catch(() => undefined);
    toast({ title: 'ID copiado', duration: 2000 });
  };
  const third = 'supplierId' in payment ? payment.rel_supplier?.name ?? '---' : money(payment.amount);
  const fourth = 'supplierId' in payment ? money(payment.amount) : formatMoney(allocatedAmount(payment));
  const fifth = 'supplierId' in payment ? formatMoney(allocatedAmount(payment)) : money(payment.remainingAmount);
  const [idTitle, dateTitle, thirdTitle, fourthTitle, fifthTitle, statusTitle] = headers[flow];
  return (
    <li className="rounded-lg border border-slate-200 bg-white dark:border-slate-800 dark:bg-slate-950" data-testid={`payment-${payment.id}`}>
      <div
        role="button"
        tabIndex={0}
        aria-expanded={open}
        className={cn(columns.row, 'cursor-pointer px-4 py-3 text-sm')}
        onClick={() => setOpen((value) => !value)}
        onKeyDown={(event) => {
          if (event.target !== event.currentTarget || (event.key !== 'Enter' && event.key !== ' ')) return;
          event.preventDefault();
          setOpen((value) => !value);
        }}
      >
        <CellTitle columns={columns}>{idTitle}</CellTitle>
        <span className="flex min-w-0 items-center gap-1">
          <span className="truncate font-mono text-xs">{payment.id}</span>
          <Button
            size="icon"
            variant="ghost"
            aria-label="Copiar"
            onClick={(event) => {
              event.stopPropagation();
              void copy();
            }}
          >
            <Copy className="h-3.5 w-3.5" />
          </Button>
        </span>
        <CellTitle columns={columns}>{dateTitle}</CellTitle>
        <span>{paymentListDateText(payment)}</span>
        <CellTitle columns={columns}>{thirdTitle}</CellTitle>
        <span className="truncate">{third}</span>
        <CellTitle columns={columns}>{fourthTitle}</CellTitle>
        <span>{fourth}</span>
        <CellTitle columns={columns}>{fifthTitle}</CellTitle>
        <span>{fifth}</span>
        <CellTitle columns={columns}>{statusTitle}</CellTitle>
        <span>
          <Badge variant={status.variant}>{status.list}</Badge>
        </span>
        <span aria-hidden className="col-span-2 justify-self-end @2xl:col-span-1">
          <ChevronDown className={cn('h-4 w-4', open && 'rotate-180')} />
        </span>
      </div>
      {open && <PaymentDetail flow={flow} payment={payment} canModify={canModify} canAllocate={canAllocate} />}
    </li>
  );
}

function usePayments(flow: FlowKind, filters: PaymentFilters) {
  const operators = paymentOperators(flow, filters);
  const extraKey = [JSON.stringify(filters)];
  const disbursements = useDisbursements({ operators, extraKey, enabled: flow === 'supplier' });
  const deposits = useDeposits({ operators, extraKey, enabled: flow === 'client' });
  return flow === 'supplier' ? disbursements : deposits;
}

export function PaymentsList({ flow }: { flow: FlowKind }) {
  const texts = flowTexts[flow];
  const navigate = useNavigate();
  const { canModify } = useAccess(texts.listKey);
  const canAllocate = useCanAllocate(flow);
  const filters = usePagedListFilters<PaymentFilters>(emptyPaymentFilters, paymentPresets(flow));
  const list = usePayments(flow, filters.applied);
  filters.restartOnChange(list);
  const draft = filters.draft;
  const chips = paymentChips(flow, filters.applied);
  const add = () => navigate(texts.addPath);
  const crumbs = flow === 'supplier' ? [{ name: 'Home', path: '/' }, { name: 'Compras', path: destinations.compras.href() }, { name: 'Pagos a proveedores', path: destinations.comprasPagos.href() }] : [{ name: 'Home', path: '/' }, { name: 'Cobranzas', path: destinations.cobros.href() }];

  return (
    <div className="mx-auto grid max-w-6xl gap-4 p-6">
      <Breadcrumbs items={crumbs} />
      <PageHeader
        title={texts.listTitle}
        actions={canModify && <AddButton onClick={add}>{texts.add}</AddButton>}
      />
      <FilterBar filters={filters} chips={chips} />
      <ListFaces
        list={list}
        failure={<MessageAlert title="Error" message={texts.readFailure} onRetry={() => void list.query.refetch()} retrying={list.query.isFetching} />}
        empty={<EmptyFace title={texts.emptyTitle} text={texts.emptyText} action={canModify && <Button onClick={add}>{texts.emptyAction}</Button>} />}
      >
        <ColumnList columns={columns} titles={headers[flow]}>
          {list.items.map((payment) => (
            <PaymentRow key={payment.id} flow={flow} payment={payment} canModify={canModify} canAllocate={canAllocate} />
          ))}
        </ColumnList>
        <ListPager pagination={list} />
      </ListFaces>

      <FilterDrawer open={filters.open} onOpenChange={filters.setOpen} onApply={filters.apply} canApply={hasAnyFilter(draft) || hasAnyFilter(filters.applied)}>
        <Input squared label="ID" placeholder={texts.idSearch} value={draft.id} onChange={(event) => filters.updateDraft('id', event.target.value)} />
        {flow === 'supplier' ? (
          <>
            <SuppliersFilterField chosen={draft.counterparts} onChange={(suppliers) => filters.updateDraft('counterparts', suppliers)} />
            <WarehousesFilterField chosen={draft.warehouses} onChange={(shops) => filters.updateDraft('warehouses', shops)} />
          </>
        ) : (
          <BuyersFilterField chosen={draft.counterparts} onChange={(buyers) => filters.updateDraft('counterparts', buyers)} />
        )}
        <CheckList title="Estado" choices={statusChoices(flow)} checked={draft.statuses} onChange={(values) => filters.updateDraft('statuses', values)} />
        <AmountPair title="Monto total:" from={draft.amountFrom} to={draft.amountTo} onFrom={(text) => filters.updateDraft('amountFrom', text)} onTo={(text) => filters.updateDraft('amountTo', text)} />
        <AmountPair title="Monto pendiente de asignar:" from={draft.remainingFrom} to={draft.remainingTo} onFrom={(text) => filters.updateDraft('remainingFrom', text)} onTo={(text) => filters.updateDraft('remainingTo', text)} />
        <DayRange title="Fecha de creación:" from={draft.dateFrom} to={draft.dateTo} onFrom={(day) => filters.updateDraft('dateFrom', day)} onTo={(day) => filters.updateDraft('dateTo', day)} />
      </FilterDrawer>
    </div>
  );
}
