// "Editar información del envío": the delivery method and, away from the
// shop, the address. Pickup in the shop needs the goods on the shelf.

import { useState } from 'react';
import { inStoreShippingMethodId } from '@/lib/config';
import type { SalesOrder } from '@/services/sales/sales-order';
import { shippingMethodLabel, useShippingMethods } from '@/services/sales/shipping-methods';
import { Checkbox, SelectField } from '@/ui/fields';
import { Input } from '@/ui/input';
import { toast } from '@/lib/toast/toast-queue';
import { editPaths, shippingInfoBody } from '../edit-requests';
import { pickupShort } from '../stock-checks';
import { useLineStocks } from '../use-line-stocks';
import { useOrderEdit } from '../use-order-edit';
import { EditDialog } from './EditDialog';

const texts = {
  success: { title: 'Método de envío editado', description: 'El método y dirección de envío se editaron correctamente' },
  failure: { title: 'Error al editar método de envío', description: 'Ocurrió un error al editar el método de envío de la orden' },
};

type Address = { street: string; streetNumber: string; postalCode: string; city: string; state: string; country: string };
const emptyAddress: Address = { street: '', streetNumber: '', postalCode: '', city: '', state: '', country: 'Argentina' };
const addressFields: [keyof Address, string][] = [
  ['street', 'Calle'],
  ['streetNumber', 'Número'],
  ['postalCode', 'Código postal'],
  ['city', 'Ciudad'],
  ['state', 'Provincia'],
  ['country', 'País'],
];

const addressText = (address: Partial<Address>) => [address.street, address.streetNumber].filter(Boolean).join(' ') + (address.postalCode ? `, ${address.postalCode}` : '') + (address.city ? `, ${address.city}` : '');

export function ShippingInfoEdit({ order }: { order: SalesOrder }) {
  const [open, setOpen] = useState(false);
  const [methodId, setMethodId] = useState(order.shippingMethodId ?? '');
  const [pickedAddress, setPickedAddress] = useState<string | null>(null);
  const [typed, setTyped] = useState<Address | null>(null);
  const { send, isPending } = useOrderEdit(texts);
  const methods = useShippingMethods({ enabled: open });
  const stocks = useLineStocks(order.order_items.map((line) => line.inventoryId), open);
  const method = methods.data?.find((entry) => entry.id === methodId);
  const inStore = methodId === inStoreShippingMethodId || method?.name === 'in-store';
  const clientAddresses = (order.rel_buyer?.buyer_addresses ?? []).filter((address) => address.postalCode);
  const chosenAddress = typed ?? (clientAddresses.find((address) => address.id === pickedAddress) as Partial<Address> | undefined) ?? null;
  const addressMissing = !inStore && (!chosenAddress || !chosenAddress.street || !chosenAddress.postalCode);

  const choose = (id: string) => {
    const next = methods.data?.find((entry) => entry.id === id);
    const pickup = id === inStoreShippingMethodId || next?.name === 'in-store';
    if (pickup && stocks.ready && pickupShort(order.order_items.map((line) => ({ quantity: line.quantity, inventoryId: line.inventoryId })), stocks.stockOf)) {
      toast({ title: 'No hay stock suficiente', description: 'Alguno de los productos de la orden no tiene stock suficiente para retirar en local', variant: 'destructive', duration: 3000 });
      return;
    }
    setMethodId(id);
  };
  return (
    <EditDialog
      order={order}
      open={open}
      onOpenChange={(next) => {
        if (next) {
          setMethodId(order.shippingMethodId ?? '');
          setPickedAddress(null);
          setTyped(null);
        }
        setOpen(next);
      }}
      label="Editar información del envío"
      title="Editar información del envío"
      pending={isPending}
      blocked={!method || addressMissing || !stocks.ready}
      onConfirm={async () => {
        if (!method) return;
        const address = inStore || !chosenAddress ? null : { ...emptyAddress, ...Object.fromEntries(Object.entries(chosenAddress).filter(([key]) => key in emptyAddress)) };
        await send({ method: 'PUT', path: editPaths.shippingInfo(order.id), body: shippingInfoBody({ id: method.id, kind: method.name }, address, inStoreShippingMethodId) });
        setOpen(false);
      }}
    >
      <SelectField label="Método de envío" options={(methods.data ?? []).map((entry) => ({ value: entry.id, label: shippingMethodLabel(entry.name) }))} value={methodId} onChange={choose} />
      {!inStore && method && (
        <div className="grid gap-2">
          {clientAddresses.length > 0 && (
            <fieldset className="grid gap-1">
              <legend className="mb-1 font-medium">Elegir una dirección del cliente:</legend>
              {clientAddresses.map((address) => (
                <label key={address.id} className="flex items-center gap-2">
                  <Checkbox checked={!typed && pickedAddress === address.id} onCheckedChange={(on) => (setTyped(null), setPickedAddress(on ? address.id : null))} />
                  {addressText(address as Partial<Address>)}
                </label>
              ))}
            </fieldset>
          )}
          <label className="flex items-center gap-2 font-medium">
            <Checkbox checked={typed !== null} onCheckedChange={(on) => setTyped(on ? { ...emptyAddress } : null)} />
            Agregar otra dirección
          </label>
          {typed && (
            <div className="grid grid-cols-2 gap-2">
              {addressFields.map(([key, label]) => (
                <Input key={key} label={label} value={typed[key]} onChange={(event) => setTyped({ ...typed, [key]: event.target.value })} />
              ))}
            </div>
          )}
        </div>
      )}
    </EditDialog>
  );
}

