// "Editar estado del envío": forward only, and delivering needs the goods.

import { useState } from 'react';
import { useUser } from '@/services/session/auth-store';
import type { SalesOrder } from '@/services/sales/sales-order';
import { Alert, AlertDescription, AlertTitle } from '@/ui/alert';
import { SelectField, Textarea } from '@/ui/fields';
import { editPaths, shippingStatusBody } from '../edit-requests';
import { allowedShippingStatuses } from '../shipping-transitions';
import { deliveryRefusal } from '../stock-checks';
import { useLineStocks } from '../use-line-stocks';
import { useOrderEdit } from '../use-order-edit';
import { EditDialog } from './EditDialog';

const texts = {
  success: { title: 'Estado de envío editado', description: 'El estado de envío de la orden se editó correctamente' },
  failure: { title: 'Error al editar el estado de envío', description: 'Ocurrió un error al editar el estado del envío de la orden' },
};

export function ShippingStatusEdit({ order }: { order: SalesOrder }) {
  const user = useUser();
  const options = allowedShippingStatuses(order.shippingStatus);
  const [open, setOpen] = useState(false);
  const [status, setStatus] = useState<string>(options[0]?.value ?? '');
  const [message, setMessage] = useState('');
  const { send, isPending } = useOrderEdit(texts);
  const stocks = useLineStocks(
    order.order_items.map((line) => line.inventoryId),
    open && status === 'delivered',
  );
  const refusal =
    status === 'delivered' && stocks.ready
      ? deliveryRefusal(order.order_items.map((line) => ({ quantity: line.quantity, inventoryId: line.inventoryId, title: line.rel_product?.title })), stocks.stockOf)
      : undefined;
  const openWith = (next: boolean) => {
    if (next) {
      setStatus(options[0]?.value ?? '');
      setMessage('');
    }
    setOpen(next);
  };
  return (
    <EditDialog
      order={order}
      open={open}
      onOpenChange={openWith}
      label="Editar estado del envío"
      title="Editar estado del envío"
      pending={isPending}
      blocked={!status || refusal !== undefined || (status === 'delivered' && !stocks.ready)}
      onConfirm={async () => {
        await send({ method: 'PUT', path: editPaths.shippingStatus(order.id), body: shippingStatusBody(status, message, { id: user?.id ?? '', name: [user?.name, user?.lastName].filter(Boolean).join(' ') }, new Date()) });
        setOpen(false);
      }}
    >
      <SelectField label="Nuevo estado de envío" options={options} value={status} onChange={setStatus} />
      <label className="grid gap-1 font-medium">
        Observaciones
        <Textarea value={message} onChange={(event) => setMessage(event.target.value)} placeholder="Coloque algunas observaciones..." rows={3} />
      </label>
      {refusal && (
        <Alert variant="warning">
          <AlertTitle>Atención</AlertTitle>
          <AlertDescription>{refusal}</AlertDescription>
        </Alert>
      )}
    </EditDialog>
  );
}
