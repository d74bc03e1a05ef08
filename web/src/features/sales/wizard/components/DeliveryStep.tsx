// Step "Envío": the delivery method, the client's addresses or a new one, the
// shipping charge and the observation.

import { Truck } from 'lucide-react';
import { useState } from 'react';
import { inStoreShippingMethodId } from '@/lib/config';
import { emptyShippingAddress, type ShippingAddress } from '@/domain/sales/order-state';
import type { BuyerAddress } from '@/services/people/buyer';
import { MessageAlert } from '@/ui/alert';
import { Button } from '@/ui/button';
import { Checkbox, CurrencyInput, Textarea } from '@/ui/fields';
import { Modal } from '@/ui/dialogs';
import { InputField } from '@/ui/input';
import { SpinnerBox } from '@/ui/feedback';
import { inStoreShippingKind, shippingKinds, shippingKindTitle } from '../logic/shipping-kinds';
import { addressLine, shortOfStockTexts } from '../logic/delivery-texts';
import { useShippingMethods, type ShippingMethod } from '@/services/sales/shipping-methods';
import { useWizardOrder } from '../hooks/wizard-order';
import { useShortLines } from '../hooks/use-cart-stock';

function ShippingMethodDialog({ open, onOpenChange }: { open: boolean; onOpenChange: (open: boolean) => void }) {
  const methods = useShippingMethods();
  const current = useWizardOrder((order) => order.shippingMethodId);
  const [picked, setPicked] = useState<ShippingMethod | undefined>();
  const order = useWizardOrder.getState();
  const offered = shippingKinds.flatMap((kind) => {
    const method = (methods.data ?? []).find((entry) => entry.name === kind.kind && entry.isActive !== false);
    return method ? [{ ...kind, method }] : [];
  });
  return (
    <Modal open={open} onOpenChange={onOpenChange} title="Método de entrega" subtitle="Elige cómo quieres entregar el pedido.">
      <div className="grid w-[min(460px,90vw)] gap-2">
        {methods.isLoading && <SpinnerBox />}
        {methods.isError && <MessageAlert />}
        {offered.map(({ kind, title, description, method }) => {
          const chosen = (picked?.id ?? current) === method.id;
          return (
            <button
              key={kind}
              type="button"
              onClick={() => setPicked(method)}
              className={`rounded-md border p-3 text-left ${chosen ? 'border-brand bg-brand-soft' : 'border-slate-200 hover:bg-slate-50 dark:border-slate-800 dark:hover:bg-slate-900'}`}
            >
              <p className="font-medium">{title}</p>
              <p className="text-sm text-slate-500">{description}</p>
            </button>
          );
        })}
        <div className="flex justify-end">
          <Button
            disabled={!picked}
            onClick={() => {
              if (picked) {
                order.setShippingMethodId(picked.id);
                order.setShippingMethod(picked.name);
              }
              onOpenChange(false);
            }}
          >
            Confirmar
          </Button>
        </div>
      </div>
    </Modal>
  );
}

function toShippingAddress(address: BuyerAddress): ShippingAddress {
  const text = (value: string | null | undefined) => value ?? '';
  return { countryCode: text(address.countryCode), uf: text(address.uf), country: text(address.country), state: text(address.state), city: text(address.city), postalCode: text(address.postalCode), street: text(address.street), streetNumber: text(address.streetNumber) };
}

const sameAddress = (a: ShippingAddress | null, b: ShippingAddress) => !!a && a.street === b.street && a.streetNumber === b.streetNumber && a.city === b.city && a.postalCode === b.postalCode;

const newAddressFields: { key: keyof ShippingAddress; label: string }[] = [
  { key: 'street', label: 'Calle' },
  { key: 'streetNumber', label: 'Número' },
  { key: 'postalCode', label: 'Código postal' },
  { key: 'city', label: 'Ciudad' },
  { key: 'state', label: 'Provincia' },
  { key: 'country', label: 'País' },
];

function AddressChoice() {
  const client = useWizardOrder((order) => order.client) as { buyers_addresses?: BuyerAddress[] };
  const address = useWizardOrder((order) => order.shippingAddress);
  const setAddress = useWizardOrder((order) => order.setShippingAddress);
  const [typing, setTyping] = useState(false);
  const addresses = client.buyers_addresses ?? [];
  const current = address ?? emptyShippingAddress;
  return (
    <div className="grid gap-2">
      {addresses.length > 0 && <p className="text-sm font-medium">Elegir una dirección del cliente:</p>}
      {addresses.map((entry) => {
        const shipping = toShippingAddress(entry);
        const checked = sameAddress(address, shipping);
        return (
          <label key={entry.id} className="flex items-center gap-2 text-sm">
            <Checkbox checked={checked} onCheckedChange={(on) => setAddress(on ? shipping : { ...emptyShippingAddress })} />
            {addressLine(entry)}
          </label>
        );
      })}
      {typing ? (
        <div className="grid gap-2 sm:grid-cols-3">
          {newAddressFields.map(({ key, label }) => (
            <InputField key={key} aria-label={label} placeholder={label} value={current[key]} onChange={(event) => setAddress({ ...current, [key]: event.target.value })} />
          ))}
        </div>
      ) : (
        <Button variant="link" className="justify-self-start p-0" onClick={() => { setTyping(true); setAddress({ ...emptyShippingAddress }); }}>
          Agregar otra dirección
        </Button>
      )}
      {!current.street.trim() && <p className="text-sm text-red-600">Debes elegir una dirección de entrega</p>}
      {current.street.trim() !== '' && !current.postalCode.trim() && <p className="text-sm text-red-600">Debes ingresar un código postal</p>}
    </div>
  );
}

export function DeliveryStep() {
  const methodId = useWizardOrder((order) => order.shippingMethodId);
  const kind = useWizardOrder((order) => order.shippingMethod);
  const shippingPrice = useWizardOrder((order) => order.shippingPrice);
  const message = useWizardOrder((order) => order.observation.message);
  const order = useWizardOrder.getState();
  const shortLines = useShortLines();
  const [choosing, setChoosing] = useState(false);
  return (
    <div className="grid gap-5">
      <div className="flex flex-wrap items-center gap-3">
        <Truck className="h-5 w-5 text-slate-500" />
        <span className="font-medium">Método de envío:</span>
        <span>{methodId ? shippingKindTitle(kind) ?? kind : ''}</span>
        <Button variant="outline" size="sm" onClick={() => setChoosing(true)}>
          {methodId ? 'Modificar' : 'Agregar'}
        </Button>
      </div>
      {!methodId && <p className="text-sm text-red-600">Debes elegir un método de entrega</p>}
      {kind === inStoreShippingKind && shortLines.length > 0 && <MessageAlert title={shortOfStockTexts.title} message={shortOfStockTexts.hint} />}
      {methodId && methodId !== inStoreShippingMethodId && (
        <>
          <AddressChoice />
          <label className="grid max-w-xs gap-1 text-sm font-medium">
            Costo de envío
            <CurrencyInput onValueChange={(text) => order.setShippingPrice(text)} placeholder={shippingPrice ? String(shippingPrice) : '0'} />
          </label>
        </>
      )}
      <label className="grid gap-1 text-sm font-medium">
        Observaciones sobre la orden/entrega
        <Textarea value={message} onChange={(event) => order.setObservations(event.target.value)} rows={3} />
      </label>
      <ShippingMethodDialog open={choosing} onOpenChange={setChoosing} />
    </div>
  );
}
