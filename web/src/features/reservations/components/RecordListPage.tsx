// The frame the resources and services lists share: crumbs, header with the
// filter and create buttons, the applied filters' chips, the list's faces
// with its rows in one accordion, the pager, and the question before a row's
// switch or delete. Each list brings its own rows and drawer.

import { Pencil, Plus, Trash2 } from 'lucide-react';
import { useState, type ReactNode } from 'react';
import type { PaginationState } from '@/services/graphql/use-pagination';
import { Button } from '@/ui/button';
import { Accordion } from '@/ui/cards';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { FilterButton, FilterChips, type FilterChip } from '@/ui/filters/FilterDrawer';
import { ListPager } from '@/ui/ListPager';
import { useRecordActions } from '../hooks/use-reservation-calls';
import { ListFaces, RecordConfirmDialog, ReservationsInfo } from './reservation-parts';
import { destinations } from '@/lib/destinations';

export type RecordAction = 'toggle' | 'remove';
type ListRecord = { id: string; isEnabled: boolean };

export function RecordListPage<T extends ListRecord>({ kind, crumb, listPath, title, createText, canModify, onCreate, filters, list, faces, what, nameOf, row, drawer }: {
  kind: 'reservables' | 'services';
  crumb: string;
  listPath: string;
  title: 'Recursos reservables' | 'Servicios reservables';
  createText: string;
  canModify: boolean;
  onCreate: () => void;
  filters: { chips: FilterChip[]; filtered: boolean; openDrawer: () => void; remove: (key: string) => void; clear: () => void };
  list: PaginationState & { items: T[]; query: { isLoading: boolean; isError: boolean } };
  faces: { failure: string; icon: ReactNode; empty: { title: string; text: string }; noMatch: { title: string; text: string } };
  what: 'recurso reservable' | 'servicio';
  nameOf: (record: T) => string;
  row: (record: T, onAsk: (action: RecordAction) => void) => ReactNode;
  drawer: ReactNode;
}) {
  const [pending, setPending] = useState<{ record: T; action: RecordAction } | null>(null);
  const actions = useRecordActions(kind, () => setPending(null));
  const crumbs = [
    { name: 'Home', path: '/' },
    { name: 'Reservas', path: destinations.reservas.href() },
    { name: crumb, path: listPath },
  ];
  return (
    <div className="p-6">
      <Breadcrumbs items={crumbs} />
      <PageHeader
        title={title}
        infoTitle={title}
        infoBody={<ReservationsInfo section={title === 'Recursos reservables' ? 'recursos reservables' : 'servicios reservables'} />}
        actions={
          <>
            <FilterButton onClick={filters.openDrawer} count={filters.chips.length} />
            {canModify && (
              <Button onClick={onCreate}>
                <Plus className="h-4 w-4" aria-hidden /> {createText}
              </Button>
            )}
          </>
        }
      />
      <div className="mb-4">
        <FilterChips chips={filters.chips} onRemove={filters.remove} onClear={filters.clear} />
      </div>
      <ListFaces
        loading={list.query.isLoading}
        failed={list.query.isError}
        failure={faces.failure}
        count={list.items.length}
        filtered={filters.filtered}
        icon={faces.icon}
        empty={{ ...faces.empty, action: canModify && <Button onClick={onCreate}>{createText}</Button> }}
        noMatch={faces.noMatch}
      >
        <Accordion type="single" collapsible>
          {list.items.map((record) => row(record, (action) => setPending({ record, action })))}
        </Accordion>
      </ListFaces>
      <ListPager pagination={list} className="mt-4" />
      {drawer}
      {pending && (
        <RecordConfirmDialog
          what={what}
          name={nameOf(pending.record)}
          isEnabled={pending.record.isEnabled}
          action={pending.action}
          running={actions.running}
          onClose={() => setPending(null)}
          onConfirm={() => void (pending.action === 'remove' ? actions.remove(pending.record.id) : actions.toggle(pending.record.id, !pending.record.isEnabled))}
        />
      )}
    </div>
  );
}

/** A row's buttons: the list's own ones first, then "Editar" and the switch (write), "Eliminar" (delete). */
export function RecordRowActions({ canModify, canDelete, isEnabled, onEdit, onAsk, children }: { canModify: boolean; canDelete: boolean; isEnabled: boolean; onEdit: () => void; onAsk: (action: RecordAction) => void; children?: ReactNode }) {
  return (
    <div className="flex flex-wrap justify-end gap-2">
      {canModify && (
        <>
          {children}
          <Button size="sm" variant="outline" onClick={onEdit}>
            <Pencil className="h-4 w-4" aria-hidden /> Editar
          </Button>
          <Button size="sm" variant={isEnabled ? 'secondary' : 'success'} onClick={() => onAsk('toggle')}>
            {isEnabled ? 'Desactivar' : 'Activar'}
          </Button>
        </>
      )}
      {canDelete && (
        <Button size="sm" variant="destructive" onClick={() => onAsk('remove')}>
          <Trash2 className="h-4 w-4" aria-hidden /> Eliminar
        </Button>
      )}
    </div>
  );
}
