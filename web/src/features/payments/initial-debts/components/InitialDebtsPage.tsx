// "/clientes/deuda-inicial" and "/compras/deuda-inicial": what clients owed
// the business, or the business its suppliers, before it used the system;
// newest first, filtered from the drawer, each opening its figures and the
// payments allocated to it. One list, each side giving its texts, read, row
// and drawer.

import { useNavigate } from 'react-router';
import { useAccess } from '@/app/access/use-access';
import { useInitialDebts } from '@/services/people/initial-debt';
import { useSupplierInitialDebts } from '@/services/purchasing/supplier-initial-debts';
import { AddButton } from '@/ui/AddButton';
import { MessageAlert } from '@/ui/alert';
import { Button } from '@/ui/button';
import { cn } from '@/ui/cn';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { FilterBar } from '@/ui/filters/FilterDrawer';
import type { FilterValues } from '@/ui/filters/filter-state';
import { usePagedListFilters } from '@/ui/filters/use-list-filters';
import { ListFaces } from '@/ui/ListFaces';
import { ListPager } from '@/ui/ListPager';
import { EmptyFace } from '@/ui/ResultFaces';
import { emptyInitialDebtFilters, initialDebtChips, initialDebtOperators, initialDebtPresets, type InitialDebtFilters } from '../logic/client-debt-filters';
import { emptySupplierDebtFilters, supplierDebtChips, supplierDebtOperators, supplierDebtPresets, type SupplierDebtFilters } from '../logic/debt-filters';
import { debtCrumbs, debtSides, type DebtSide } from '../logic/debt-sides';
import { ClientDebtCard, clientDebtColumns, clientDebtTitles } from './ClientDebtCard';
import { ClientDebtDrawer } from './ClientDebtDrawer';
import type { DebtListView } from './debt-list-view';
import { SupplierDebtCard, supplierDebtColumns } from './SupplierDebtCard';
import { SupplierDebtDrawer } from './SupplierDebtDrawer';

const titlesClass = 'px-4 text-xs font-semibold uppercase tracking-wide text-slate-500';

const clientView: DebtListView<InitialDebtFilters, Parameters<typeof ClientDebtCard>[0]['debt']> = {
  emptyFilters: emptyInitialDebtFilters,
  presets: initialDebtPresets,
  operators: initialDebtOperators,
  chips: initialDebtChips,
  useDebts: useInitialDebts,
  columns: clientDebtColumns,
  // The titles show only while the list is wide enough to be a table.
  titlesClass: cn('hidden', titlesClass, '@3xl:grid'),
  titles: clientDebtTitles,
  Card: ClientDebtCard,
  Drawer: ClientDebtDrawer,
};

const supplierView: DebtListView<SupplierDebtFilters, Parameters<typeof SupplierDebtCard>[0]['debt']> = {
  emptyFilters: emptySupplierDebtFilters,
  presets: supplierDebtPresets,
  operators: supplierDebtOperators,
  chips: supplierDebtChips,
  useDebts: useSupplierInitialDebts,
  columns: supplierDebtColumns,
  // The titles show only while the row is one line.
  titlesClass: cn('hidden', titlesClass, 'md:grid'),
  titles: ['Fecha', 'Proveedor', 'Monto total', 'Monto pendiente', 'Estado'],
  Card: SupplierDebtCard,
  Drawer: SupplierDebtDrawer,
};

function DebtsList<F extends FilterValues, D extends { id: string }>({ side, view }: { side: DebtSide; view: DebtListView<F, D> }) {
  const texts = debtSides[side];
  const navigate = useNavigate();
  const { canModify } = useAccess(texts.accessPath);
  const filters = usePagedListFilters<F>(view.emptyFilters, view.presets);
  const list = view.useDebts({ operators: view.operators(filters.applied), extraKey: [JSON.stringify(filters.applied)] });
  filters.restartOnChange(list);
  const chips = view.chips(filters.applied);
  const add = () => navigate(texts.addPath);

  return (
    <div className="mx-auto grid max-w-6xl gap-4 p-6">
      <Breadcrumbs items={debtCrumbs(side, false)} />
      <PageHeader title={texts.title} actions={canModify && <AddButton onClick={add}>{texts.addText}</AddButton>} />
      <FilterBar filters={filters} chips={chips} />
      <ListFaces
        list={list}
        failure={<MessageAlert title={texts.failureTitle} message={texts.failure} />}
        empty={<EmptyFace title={texts.emptyTitle} text={texts.emptyText} action={canModify && <Button onClick={add}>Agregar deuda inicial</Button>} />}
      >
        <div className="grid gap-2 @container">
          <div className={cn(view.columns, view.titlesClass)}>
            {view.titles.map((title) => (
              <span key={title}>{title}</span>
            ))}
            <span />
          </div>
          <ul className="grid gap-2">
            {list.items.map((debt) => (
              <view.Card key={debt.id} debt={debt} />
            ))}
          </ul>
        </div>
        {list.totalPages > 1 && <ListPager pagination={list} />}
      </ListFaces>

      <view.Drawer filters={filters} />
    </div>
  );
}

export function InitialDebtsPage({ side }: { side: DebtSide }) {
  return side === 'client' ? <DebtsList side="client" view={clientView} /> : <DebtsList side="supplier" view={supplierView} />;
}

export const ClientInitialDebtsPage = () => <InitialDebtsPage side="client" />;
export const SupplierInitialDebtsPage = () => <InitialDebtsPage side="supplier" />;
