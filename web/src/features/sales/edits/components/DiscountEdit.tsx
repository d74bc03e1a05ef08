// "Descuento general:": a percent of the order after its list.

import { useState } from 'react';
import { formatMoney, parseApiAmount } from '@/lib/format/money';
import type { SalesOrder } from '@/services/sales/sales-order';
import { Input } from '@/ui/input';
import { discountBody, editPaths } from '../edit-requests';
import { useOrderEdit } from '../use-order-edit';
import { EditDialog } from './EditDialog';
import { formatNumber } from '@/lib/format/numbers';

const texts = {
  success: { title: 'Descuento editado', description: 'El descuento de la orden se editó correctamente' },
  failure: { title: 'Error al editar descuento', description: 'Ocurrió un error al editar el descuento de la orden' },
};

export function DiscountEdit({ order }: { order: SalesOrder }) {
  const [open, setOpen] = useState(false);
  const [typed, setTyped] = useState('');
  const { send, isPending } = useOrderEdit(texts);
  const body = discountBody(order.amountWithListDiscount, typed);
  const openWith = (next: boolean) => {
    if (next) setTyped(String(parseApiAmount(order.discountPercentage)).replace('.', ','));
    setOpen(next);
  };
  return (
    <EditDialog
      order={order}
      open={open}
      onOpenChange={openWith}
      label="Editar descuento general"
      title="Editar descuento general"
      pending={isPending}
      onConfirm={async () => {
        await send({ method: 'PUT', path: editPaths.discount(order.id), body });
        setOpen(false);
      }}
    >
      <Input label="Descuento general:" inputMode="decimal" value={typed} onChange={(event) => setTyped(event.target.value)} endAdornment="%" />
      <p className="text-slate-600 dark:text-slate-300">
        {formatNumber(body.discountPercentage, 2)}% de {formatMoney(parseApiAmount(order.amountWithListDiscount))}: <span className="font-semibold">-$ {body.discount}</span>
      </p>
    </EditDialog>
  );
}
