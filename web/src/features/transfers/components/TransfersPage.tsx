// "/inventario/transferencia-de-mercaderia": the transfers between the
// business's shops by the day they were asked for, filtered by code and
// status, each managed in its dialog.

import { useMemo, useState } from 'react';
import { useNavigate } from 'react-router';
import { useAccess } from '@/app/access/use-access';
import { AddButton } from '@/ui/AddButton';
import { MessageAlert } from '@/ui/alert';
import { Button } from '@/ui/button';
import { cn } from '@/ui/cn';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { FilterBar, FilterDrawer } from '@/ui/filters/FilterDrawer';
import { usePagedListFilters } from '@/ui/filters/use-list-filters';
import { Input } from '@/ui/input';
import { ListFaces } from '@/ui/ListFaces';
import { ListPager } from '@/ui/ListPager';
import { EmptyFace } from '@/ui/ResultFaces';
import { useTransfers } from '../hooks/use-transfers';
import { groupByLocalDay } from '../logic/transfer-groups';
import { emptyTransferFilters, transferChips, transferPresets, type TransferFilters } from '../logic/transfer-filters';
import { transferStatuses } from '../logic/transfer-records';
import { transferCrumbs, transfersPath } from '../logic/transfer-route';
import { ManageTransferDialog } from './ManageTransferDialog';
import { TransferCard } from './TransferCard';

function StatusToggles({ chosen, onChange }: { chosen: string[]; onChange: (statuses: string[]) => void }) {
  return (
    <fieldset className="grid gap-2">
      <legend className="mb-2 text-sm font-medium text-slate-700 dark:text-slate-300">Estado</legend>
      <div className="flex flex-wrap gap-2">
        {transferStatuses.map((status) => {
          const on = chosen.includes(status.value);
          return (
            <button
              key={status.value}
              type="button"
              aria-pressed={on}
              onClick={() => onChange(on ? chosen.filter((value) => value !== status.value) : [...chosen, status.value])}
              className={cn('rounded-full border px-3 py-1 text-sm', on ? 'border-sky-600 bg-sky-600 text-white' : 'border-slate-300 text-slate-700 hover:bg-slate-100 dark:border-slate-700 dark:text-slate-300 dark:hover:bg-slate-800')}
            >
              {status.label}
            </button>
          );
        })}
      </div>
    </fieldset>
  );
}

export function TransfersPage() {
  const navigate = useNavigate();
  const { canModify } = useAccess(transfersPath);
  const filters = usePagedListFilters<TransferFilters>(emptyTransferFilters, transferPresets);
  const list = useTransfers(filters.applied);
  filters.restartOnChange(list);
  const groups = useMemo(() => groupByLocalDay(list.items), [list.items]);
  const [managed, setManaged] = useState<string | null>(null);
  const chips = transferChips(filters.applied);
  const create = () => navigate(`${transfersPath}/agregar`);
  const draft = filters.draft;

  return (
    <div className="mx-auto grid max-w-5xl gap-4 p-6">
      <Breadcrumbs items={transferCrumbs} />
      <PageHeader
        title="Transferencias de mercadería"
        actions={canModify && <AddButton onClick={create}>Crear solicitud</AddButton>}
      />
      <FilterBar filters={filters} chips={chips} />
      <ListFaces
        list={list}
        failure={<MessageAlert title="Error al cargar las transferencias" message="Hubo un error al cargar las transferencias" />}
        empty={<EmptyFace title="No hay transferencias" text="Realiza transferencias de mercadería entre depósitos" action={canModify && <Button onClick={create}>Crear solicitud</Button>} />}
      >
        {groups.map((group) => (
          <section key={group.day} className="grid gap-2" aria-label={group.title}>
            <h2 className="text-sm font-semibold text-slate-600 dark:text-slate-400">{group.title}</h2>
            <ul className="grid gap-3">
              {group.items.map((transfer) => (
                <TransferCard key={transfer.id} transfer={transfer} onManage={() => setManaged(transfer.id)} />
              ))}
            </ul>
          </section>
        ))}
        {list.totalPages > 1 && <ListPager pagination={list} />}
      </ListFaces>

      <FilterDrawer open={filters.open} onOpenChange={filters.setOpen} onApply={filters.apply}>
        <Input squared label="Código" placeholder="Buscar por código..." value={draft.code} onChange={(event) => filters.updateDraft('code', event.target.value)} />
        <StatusToggles chosen={draft.statuses} onChange={(statuses) => filters.updateDraft('statuses', statuses)} />
      </FilterDrawer>
      {managed && <ManageTransferDialog transferId={managed} onClose={() => setManaged(null)} />}
    </div>
  );
}
