// "Envíos": pickup at the store's shop, a flat delivery rate, free shipping
// with its period and banner, and the return policy.

import { useNavigate } from 'react-router';
import type { OnlineStore, StoreShop } from '@/services/ecommerce/store-types';
import { LoadingButton } from '@/ui/button';
import { Textarea } from '@/ui/fields';
import { Input } from '@/ui/input';
import { DateField } from '@/ui/form-pieces/DateField';
import { Panel } from '@/ui/panel';
import { Switch } from '@/ui/switch';
import { toast } from '@/lib/toast/toast-queue';
import { useDraft, useStoreSave } from '../hooks/use-store-save';
import { freeShippingNotice, pickupAddress, shippingDraft, shippingToSave, type ShippingDraft } from '../logic/shipping';
import { destinations } from '@/lib/destinations';

function SwitchLine({ id, label, checked, onChange }: { id: string; label: string; checked: boolean; onChange: (checked: boolean) => void }) {
  return (
    <label htmlFor={id} className="flex items-center gap-3 text-sm font-medium text-slate-700">
      <Switch id={id} checked={checked} onCheckedChange={onChange} />
      {label}
    </label>
  );
}

export function ShippingTab({ store, shop }: { store: OnlineStore; shop: StoreShop | undefined }) {
  const { save, saving } = useStoreSave(store.id);
  const navigate = useNavigate();
  const [draft, setDraft] = useDraft(store, () => shippingDraft(store));
  const set = (change: Partial<ShippingDraft>) => setDraft((previous) => ({ ...previous, ...change }));
  const address = pickupAddress(shop);

  const submit = () => {
    const body = shippingToSave(draft);
    if ('error' in body) {
      toast({ title: 'Revisá los datos', description: body.error, variant: 'destructive' });
      return;
    }
    void save(body);
  };

  return (
    <div className="grid gap-4">
      <Panel title="Retiro en local" description="Permití que tus clientes retiren sus compras en tu local.">
        <div className="grid gap-3">
          <SwitchLine id="pickup" label="Activar retiro en local" checked={draft.pickupEnabled} onChange={(pickupEnabled) => set({ pickupEnabled })} />
          {draft.pickupEnabled && (
            <div className="grid gap-1 rounded-md bg-slate-50 p-3 text-sm" data-testid="pickup-address">
              <span className="font-medium text-slate-700">Dirección de retiro</span>
              {!store.ecommerceWarehouseId || !shop ? (
                <span className="text-slate-600">Sin local asociado. Configurá un local en la pestaña Configuración.</span>
              ) : address ? (
                <>
                  <span>{address}</span>
                  <span className="text-xs text-slate-500">La dirección se toma del local "{shop.name}".</span>
                </>
              ) : (
                <span className="text-slate-600">
                  El local "{shop.name}" no tiene dirección configurada. Podés agregarla{' '}
                  <button type="button" className="font-medium text-blue-700 underline" onClick={() => navigate(destinations.inventarioLocalesEditar.href({ warehouseId: shop.id }))}>
                    desde acá
                  </button>
                </span>
              )}
            </div>
          )}
        </div>
      </Panel>
      <Panel title="Envío a domicilio" description="Configurá un costo fijo de envío para todas las compras.">
        <div className="grid gap-3">
          <SwitchLine id="flat-rate" label="Activar envío a domicilio" checked={draft.flatRateEnabled} onChange={(flatRateEnabled) => set({ flatRateEnabled })} />
          {draft.flatRateEnabled && (
            <Input id="flat-rate-cost" label="Costo de envío (ARS)" squared kind="currency" inputMode="decimal" placeholder="2500" value={draft.flatRateCost} onChange={(event) => set({ flatRateCost: event.target.value })} className="max-w-xs" />
          )}
        </div>
      </Panel>
      <Panel title="Envío gratis" description="Ofrecé envío gratis a tus clientes. Podés definir un monto mínimo y un rango de fechas.">
        <div className="grid gap-3">
          <SwitchLine id="free-shipping" label="Activar envío gratis" checked={draft.freeEnabled} onChange={(freeEnabled) => set({ freeEnabled })} />
          {draft.freeEnabled && (
            <>
              <Input id="free-minimum" label="Monto mínimo de compra (ARS)" squared kind="currency" inputMode="decimal" placeholder="50000" helperText="Dejalo vacío para ofrecer envío gratis sin monto mínimo" value={draft.minimumAmount} onChange={(event) => set({ minimumAmount: event.target.value })} className="max-w-xs" />
              <div className="grid max-w-md gap-3 sm:grid-cols-2">
                <DateField id="free-start" label="Fecha inicio" placeholder="Fecha inicio" value={draft.startDay} onChange={(startDay) => set({ startDay })} />
                <DateField id="free-end" label="Fecha fin" placeholder="Fecha fin" value={draft.endDay} onChange={(endDay) => set({ endDay })} />
              </div>
              <p className="rounded-md bg-blue-50 p-2 text-sm text-blue-800" data-testid="free-shipping-notice">{freeShippingNotice(draft.startDay, draft.endDay)}</p>
              <div className="grid gap-1">
                <SwitchLine id="free-banner" label="Mostrar como banner en la tienda" checked={draft.showAsBanner} onChange={(showAsBanner) => set({ showAsBanner })} />
                <p className="text-xs text-slate-500">Se muestra en la barra superior de tu tienda</p>
              </div>
              {draft.showAsBanner && (
                <Input id="free-banner-text" label="Texto del banner" squared placeholder="¡Envío gratis en compras mayores a $50.000!" helperText="Este texto reemplaza el banner promocional manual mientras esté activo." maxLength={200} value={draft.bannerText} onChange={(event) => set({ bannerText: event.target.value })} />
              )}
            </>
          )}
        </div>
      </Panel>
      <Panel title="Política de devolución" description="Se muestra en la página de cada producto y en una página dedicada en el footer de tu tienda.">
        <div className="grid gap-3">
          <SwitchLine id="return-policy" label="Activar política de devolución" checked={draft.returnEnabled} onChange={(returnEnabled) => set({ returnEnabled })} />
          {draft.returnEnabled && (
            <div className="grid gap-1">
              <label htmlFor="return-text" className="text-sm font-medium text-slate-700">Texto de la política</label>
              <Textarea id="return-text" rows={5} maxLength={5000} value={draft.returnContent} onChange={(event) => set({ returnContent: event.target.value })} />
              <p className="text-xs text-slate-500">Escribí tu política de devolución como texto libre.</p>
            </div>
          )}
        </div>
      </Panel>
      <div className="flex justify-end">
        <LoadingButton loading={saving} disabled={saving} onClick={submit}>Guardar envíos</LoadingButton>
      </div>
    </div>
  );
}
