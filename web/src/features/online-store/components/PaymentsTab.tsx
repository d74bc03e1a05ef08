// "Pagos": whether the store charges with Mercado Pago through its shop's
// register, the health of the account it charges to, and the register card.

import { QrCode } from 'lucide-react';
import { useState } from 'react';
import { Link } from 'react-router';
import { usePaymentSetup } from '@/services/ecommerce/ecommerce-api';
import type { MercadoPagoConfig, OnlineStore } from '@/services/ecommerce/store-types';
import { useUser } from '@/services/session/auth-store';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { SpinnerBox } from '@/ui/feedback';
import { Panel } from '@/ui/panel';
import { Switch } from '@/ui/switch';
import { useStoreSave } from '../hooks/use-store-save';
import { disabledConfig, enabledConfig, paymentView } from '../logic/payments';
import { safeImage } from '../logic/safe-values';
import { destinations } from '@/lib/destinations';

const mercadoPagoSettings = destinations.configuracionIntegracionesMercadoPago.href();

export function PaymentsTab({ store }: { store: OnlineStore }) {
  const setup = usePaymentSetup(store.ecommerceWarehouseId);
  const user = useUser();
  const { save, saving } = useStoreSave(store.id);
  const [optimistic, setOptimistic] = useState<boolean | null>(null);

  const body = (children: React.ReactNode) => (
    <Panel title="Mercado Pago" description="La caja la define el depósito. Acá decidís si esta tienda online cobra con Mercado Pago.">
      {children}
    </Panel>
  );
  if (!store.ecommerceWarehouseId) {
    return body(
      <div className="grid gap-1 text-sm">
        <p className="font-medium">Sin depósito asociado</p>
        <p className="text-slate-600">Configurá un depósito para esta tienda antes de revisar pagos.</p>
      </div>,
    );
  }
  if (setup.isPending) return body(<div className="grid justify-items-center gap-2 text-sm text-slate-500"><SpinnerBox /> Cargando configuración de pagos...</div>);
  if (setup.isError) {
    return body(
      <div className="grid justify-items-start gap-2 text-sm">
        <p className="text-red-600">No se pudo leer la configuración de pagos.</p>
        <Button size="sm" variant="outline" onClick={() => setup.refetch()}>Reintentar</Button>
      </div>,
    );
  }
  const view = paymentView(store, setup.data, user?.people_business_integrations ?? []);
  if (view.face !== 'pos') {
    return body(
      <div className="grid justify-items-start gap-2 text-sm" data-testid="payments-no-pos">
        <p className="font-medium">Caja no configurada</p>
        <p className="text-slate-600">Esta tienda aún no tiene una caja MP que procese sus cobros. Configurá el depósito primero y volvé acá para activar los pagos online.</p>
        <Button asChild size="sm" variant="outline"><Link to={mercadoPagoSettings}>Configurar Mercado Pago</Link></Button>
      </div>,
    );
  }
  const { setup: provider } = view;
  const saveConfig = (config: MercadoPagoConfig) => save({ mercadopagoConfig: config });
  const switchTo = async (on: boolean) => {
    setOptimistic(on);
    await saveConfig(on ? enabledConfig(provider) : disabledConfig(store.mercadopagoConfig));
    setOptimistic(null);
  };
  const checked = optimistic ?? view.enabled;

  return (
    <div className="grid gap-4">
      {body(
        <div className="grid gap-3 text-sm">
          <label className="flex items-start gap-3">
            <Switch checked={checked} disabled={view.drift || saving} onCheckedChange={(on) => void switchTo(on)} aria-label="Activar pagos con Mercado Pago" data-testid="mp-switch" />
            <span className="grid gap-0.5">
              <span className="font-medium">Activar pagos con Mercado Pago</span>
              <span className="text-slate-600">Cuando está activado, el checkout del storefront acepta MP Checkout, QR y Point. Si lo desactivás, esta tienda deja de ofrecer MP sin tocar la caja.</span>
            </span>
          </label>
          {view.chargesText && <p className="rounded-md bg-emerald-50 p-2 text-emerald-800" data-testid="mp-charges">{view.chargesText}</p>}
          {view.warning && (
            <div className="grid gap-2 rounded-md bg-amber-50 p-3 text-amber-900" data-testid="mp-warning">
              <p className="font-medium">{view.warning}</p>
              {view.updateText ? (
                <div className="flex flex-wrap items-center gap-2">
                  <span>{view.updateText}</span>
                  <Button size="sm" disabled={saving} onClick={() => void saveConfig(enabledConfig(provider))}>Actualizar</Button>
                </div>
              ) : (
                view.reconnect && (
                  <div className="flex flex-wrap items-center gap-2">
                    <span>Reconectá Mercado Pago para esta tienda — el checkout no puede generar preferences contra una cuenta caída.</span>
                    <Button asChild size="sm" variant="outline"><Link to={mercadoPagoSettings}>Configurar</Link></Button>
                  </div>
                )
              )}
            </div>
          )}
        </div>,
      )}
      <Panel title="Caja del depósito">
        <div className="flex flex-wrap items-start gap-4 text-sm" data-testid="mp-pos-card">
          {safeImage(provider.pos?.qrImageUrl) ? (
            <img src={safeImage(provider.pos?.qrImageUrl)!} alt="QR de la caja" className="h-24 w-24 rounded border border-slate-200" />
          ) : (
            <span className="flex h-24 w-24 items-center justify-center rounded border border-dashed border-slate-300 text-slate-400"><QrCode className="h-8 w-8" aria-hidden /></span>
          )}
          <div className="grid flex-1 gap-1">
            <div className="flex flex-wrap items-center gap-2">
              <span className="font-medium">Caja: {provider.pos?.name}</span>
              <Badge variant="secondary">{provider.pos?.pointTerminalId || 'Sólo QR'}</Badge>
            </div>
            {view.drift ? (
              <p className="text-amber-800">⚠ La caja de este depósito apunta a un local o cuenta que ya no existe. Recreala desde la configuración antes de activar.</p>
            ) : (
              <p>Cobra a {provider.account?.alias || '—'} vía {provider.store?.name}.</p>
            )}
            <p className="text-slate-500">Para cambiar la caja o vincular una terminal, andá a Configuración &gt; Mercado Pago.</p>
            <Button asChild size="sm" variant="outline" className="w-fit"><Link to={mercadoPagoSettings}>Editar</Link></Button>
          </div>
        </div>
      </Panel>
    </div>
  );
}
