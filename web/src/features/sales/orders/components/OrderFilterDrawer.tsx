// The order filters' drawer, shared by the orders list and the invoicing page.

import { useState } from 'react';
import { mayUseWarehouse } from '@/app/access/WarehouseAccessGuard';
import { useWarehouses } from '@/services/catalog/catalog-lists';
import { shippingMethodLabel, useShippingMethods } from '@/services/sales/shipping-methods';
import { useUser } from '@/services/session/auth-store';
import { withPickedBuyers } from '@/ui/filters/BuyersFilterField';
import { ChooserField } from '@/ui/filters/ChooserField';
import { CheckList, DayRange } from '@/ui/filters/drawer-fields';
import { FilterDrawer } from '@/ui/filters/FilterDrawer';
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

/** A check list of records that keeps their names for the chips. */
function NamedCheckList({ title, choices, values, onChange }: { title: string; choices: Named[]; values: Named[]; onChange: (values: Named[]) => void }) {
  return (
    <CheckList
      title={title}
      choices={choices.map((choice) => ({ value: choice.id, label: choice.name }))}
      checked={values.map((value) => value.id)}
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
        <ChooserField
          title="Clientes"
          chosenTitle="Clientes seleccionados:"
          buttonText="Seleccionar clientes"
          chosen={draft.buyers}
          onRemove={(id) => updateDraft('buyers', draft.buyers.filter((entry) => entry.id !== id))}
          onOpen={() => setPicking(true)}
        />
        <CheckList title="Canal de venta" choices={orderFilterChoices.channels} checked={draft.channels} onChange={(values) => updateDraft('channels', values)} />
        <CheckList title="Estado del pago" choices={orderFilterChoices.paymentStatuses} checked={draft.paymentStatuses} onChange={(values) => updateDraft('paymentStatuses', values)} />
        <NamedCheckList
          title="Método de envío"
          choices={(methods.data ?? []).map((method) => ({ id: method.id, name: shippingMethodLabel(method.name) }))}
          values={draft.shippingMethods}
          onChange={(values) => updateDraft('shippingMethods', values)}
        />
        <CheckList title="Estado del envío" choices={orderFilterChoices.shippingStatuses} checked={draft.shippingStatuses} onChange={(values) => updateDraft('shippingStatuses', values)} />
        <CheckList title="Estado de la orden" choices={orderFilterChoices.statuses} checked={draft.statuses} onChange={(values) => updateDraft('statuses', values)} />
        <NamedCheckList title="Locales:" choices={ownShops.map((shop) => ({ id: shop.id, name: shop.name }))} values={draft.warehouses} onChange={(values) => updateDraft('warehouses', values)} />
        <DayRange title="Fecha de creación de la orden:" from={draft.createdFrom} to={draft.createdTo} onFrom={(value) => updateDraft('createdFrom', value)} onTo={(value) => updateDraft('createdTo', value)} />
      </FilterDrawer>
      <BuyerPicker open={picking} onOpenChange={setPicking} held={draft.buyers} onApply={(buyers) => updateDraft('buyers', withPickedBuyers(draft.buyers, buyers))} />
    </>
  );
}
