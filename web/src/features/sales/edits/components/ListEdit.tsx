// "Editar lista aplicada": one of the client's price lists, or none.

import { useState } from 'react';
import { rateLabel } from '@/domain/sales/rate-label';
import { listRate } from '@/domain/sales/order-list';
import { formatMoney, parseMoney } from '@/lib/format/money';
import { useRetailLists } from '@/services/pricing/pricing-reads';
import type { SalesOrder } from '@/services/sales/sales-order';
import { SelectField } from '@/ui/fields';
import { editPaths, listBody, type ClientList } from '../edit-requests';
import { useOrderEdit } from '../use-order-edit';
import { EditDialog } from './EditDialog';

const texts = {
  success: { title: 'Lista editada', description: 'La lista de la orden se editó correctamente' },
  failure: { title: 'Error al editar lista', description: 'Ocurrió un error al editar la lista de la orden' },
};
const none = 'none';

export function ListEdit({ order }: { order: SalesOrder }) {
  const [open, setOpen] = useState(false);
  const [chosen, setChosen] = useState(order.listId ?? none);
  const { send, isPending } = useOrderEdit(texts);
  const lists = useRetailLists({ enabled: open, hasPagination: false, extraKey: ['order-edit'] });
  const clientLists: ClientList[] = lists.items
    .filter((list) => list.isActive !== false && (list.price_list_buyers ?? []).some((link) => link.buyerId === order.buyerId))
    .map((list) => ({ id: list.id, name: list.name, rate: list.rate, type: list.type }));
  const list = clientLists.find((entry) => entry.id === chosen) ?? null;
  const body = listBody(order, list);
  const options = [{ value: none, label: 'Sin lista de precios' }, ...clientLists.map((entry) => ({ value: entry.id, label: rateLabel(entry.name, entry.type, listRate(entry.type, entry.rate)) }))];
  return (
    <EditDialog
      order={order}
      open={open}
      onOpenChange={(next) => {
        if (next) setChosen(order.listId ?? none);
        setOpen(next);
      }}
      label="Editar lista aplicada"
      title="Editar lista aplicada"
      pending={isPending}
      // Without the lists read, or with a chosen list the client no longer has, the body would take
      // the order's list off: only "Sin lista de precios" chosen on purpose may do that.
      blocked={lists.query.isLoading || lists.query.isError || (chosen !== none && !list)}
      onConfirm={async () => {
        await send({ method: 'PUT', path: editPaths.list(order.id), body });
        setOpen(false);
      }}
    >
      <SelectField label="Nueva lista de precios" options={options} value={chosen} onChange={setChosen} />
      {lists.query.isError && <p className="text-red-600">No se pudieron traer las listas de precios.</p>}
      <p className="text-slate-600 dark:text-slate-300">
        Monto de la lista: <span className="font-semibold">{formatMoney(parseMoney(body.listAppliedValue))}</span>
      </p>
    </EditDialog>
  );
}
