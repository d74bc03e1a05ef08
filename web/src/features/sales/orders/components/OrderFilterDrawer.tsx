// The order filters' drawer, shared by the orders list and the invoicing page.

import { useState } from 'react';
import { mayUseWarehouse } from '@/app/access/WarehouseAccessGuard';
import { useWarehouses } from '@/services/catalog/catalog-lists';
import { fullName } from '@/services/people/buyer';
import { shippingMethodLabel, useShippingMethods } from '@/services/sales/shipping-methods';
import { useUser } from '@/services/session/auth-store';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { Checkbox } from '@/ui/fields';
import { FilterDrawer } from '@/ui/filters/FilterDrawer';
import { DateField } from '@/ui/form-pieces/DateField';
import { Input } from '@/ui/input';
import { BuyerPicker } from '@/ui/pickers/BuyerPicker';
import { orderFilterChoices, type Named, type OrderFilterValues } from '../logic/order-filters';

type Filters = {
  draft: OrderFilterValues;
  updateDraft: <K extends keyof OrderFilterValues>(key: K, value: OrderFilterValues[K]) => void;
  open: boolean;
  setOpen: (open: boolean) => void;
  apply: () => void;
};

function CheckList({ title, choices, values, onChange }: { title: string; choices: readonly { value: string; label: string }[]; values: string[]; onChange: (values: string[]) => void }) {
  return (
    <fieldset className="grid gap-2">
      <legend className="mb-1 text-sm font-medium">{title}</legend>
      {choices.map((choice) => (
        <label key={choice.value} className="flex items-center gap-2 text-sm">
          <Checkbox checked={values.includes(choice.value)} onCheckedChange={(checked) => onChange(checked ? [...values, choice.value] : values.filter((value) => value !== choice.value))} />
          {choice.label}
        </label>
      ))}
    </fieldset>
  );
}

/** A check list of records that keeps their names for the chips. */
function NamedCheckList({ title, choices, values, onChange }: { title: string; choices: Named[]; values: Named[]; onChange: (values: Named[]) => void }) {
  return (
    <CheckList
      title={title}
      choices={choices.map((choice) => ({ value: choice.id, label: choice.name }))}
      values={values.map((value) => value.id)}
      onChange={(picked) => onChange(choices.filter((choice) => picked.includes(choice.id)))}
    />
  );
}

export function OrderFilterDrawer({ filters }: { filters: Filters }) {
  const { draft, updateDraft } = filters;
  const [picking, setPicking] = useState(false);
  const user = useUser();
  const shops = useWarehouses({ hasPagination: false, limitToAssigned: true, enabled: filters.open });
  // Read when the drawer opens, like the shops: only the drawer lists them.
  const methods = useShippingMethods({ enabled: filters.open });
  const ownShops = shops.items.filter((shop) => mayUseWarehouse(user, shop.id));
  return (
    <>
      <FilterDrawer open={filters.open} onOpenChange={filters.setOpen} onApply={filters.apply}>
        <Input squared label="ID de la orden" placeholder="Buscar por ID..." value={draft.orderId} onChange={(event) => updateDraft('orderId', event.target.value)} />
        <div className="grid gap-2">
          <span className="text-sm font-medium">Clientes</span>
          {draft.buyers.length > 0 && (
            <div className="grid gap-1">
              <span className="text-xs text-slate-500">Clientes seleccionados:</span>
              <div className="flex flex-wrap gap-1">
                {draft.buyers.map((buyer) => (
                  <Badge key={buyer.id} variant="secondary" className="cursor-pointer" onClick={() => updateDraft('buyers', draft.buyers.filter((entry) => entry.id !== buyer.id))}>
                    {buyer.name} ✕
                  </Badge>
                ))}
              </div>
            </div>
          )}
          <Button variant="outline" size="sm" className="justify-self-start" onClick={() => setPicking(true)}>
            Seleccionar clientes
          </Button>
        </div>
        <CheckList title="Canal de venta" choices={orderFilterChoices.channels} values={draft.channels} onChange={(values) => updateDraft('channels', values)} />
        <CheckList title="Estado del pago" choices={orderFilterChoices.paymentStatuses} values={draft.paymentStatuses} onChange={(values) => updateDraft('paymentStatuses', values)} />
        <NamedCheckList
          title="Método de envío"
          choices={(methods.data ?? []).map((method) => ({ id: method.id, name: shippingMethodLabel(method.name) }))}
          values={draft.shippingMethods}
          onChange={(values) => updateDraft('shippingMethods', values)}
        />
        <CheckList title="Estado del envío" choices={orderFilterChoices.shippingStatuses} values={draft.shippingStatuses} onChange={(values) => updateDraft('shippingStatuses', values)} />
        <CheckList title="Estado de la orden" choices={orderFilterChoices.statuses} values={draft.statuses} onChange={(values) => updateDraft('statuses', values)} />
        <NamedCheckList title="Locales:" choices={ownShops.map((shop) => ({ id: shop.id, name: shop.name }))} values={draft.warehouses} onChange={(values) => updateDraft('warehouses', values)} />
        <fieldset className="grid gap-2">
          <legend className="mb-1 text-sm font-medium">Fecha de creación de la orden:</legend>
          <DateField placeholder="Fecha desde..." value={draft.createdFrom} max={draft.createdTo || undefined} onChange={(value) => updateDraft('createdFrom', value)} />
          <DateField placeholder="Fecha hasta..." value={draft.createdTo} min={draft.createdFrom || undefined} onChange={(value) => updateDraft('createdTo', value)} />
        </fieldset>
      </FilterDrawer>
      <BuyerPicker open={picking} onOpenChange={setPicking} held={draft.buyers} onApply={(buyers) => updateDraft('buyers', [...draft.buyers, ...buyers.map((buyer) => ({ id: buyer.id, name: fullName(buyer) }))])} />
    </>
  );
}
