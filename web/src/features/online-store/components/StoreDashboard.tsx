// "/mi-tienda-online/:storeId": the store's header with its visibility
// switch, and one tab per part of the store, chosen by the "tab" parameter.

import { useState } from 'react';
import { useParams, useSearchParams } from 'react-router';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { ecommerceApi, useAfterStoreChange, useOnlineStore, useStoreShops } from '@/services/ecommerce/ecommerce-api';
import type { OnlineStore } from '@/services/ecommerce/store-types';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { SpinnerBox } from '@/ui/feedback';
import { Switch } from '@/ui/switch';
import { Tabs, TabsContent, TabsList, TabsTrigger } from '@/ui/tabs';
import { toast } from '@/lib/toast/toast-queue';
import { AppearanceTab } from './AppearanceTab';
import { ConfigurationTab } from './ConfigurationTab';
import { ContentTab } from './ContentTab';
import { PaymentsTab } from './PaymentsTab';
import { SectionsTab } from './SectionsTab';
import { ShippingTab } from './ShippingTab';
import { failureSentence } from '@/lib/errors/error-text';
import { destinations } from '@/lib/destinations';

export const dashboardTabs = [
  { value: 'configuracion', label: 'Configuración' },
  { value: 'contenido', label: 'Contenido' },
  { value: 'apariencia', label: 'Apariencia' },
  { value: 'secciones', label: 'Secciones' },
  { value: 'envios', label: 'Envíos' },
  { value: 'productos', label: 'Productos', disabled: true },
  { value: 'pagos', label: 'Pagos' },
] as const;

export function StoreDashboard({ startTab = 'configuracion' }: { startTab?: string }) {
  const { storeId = '' } = useParams();
  const [params, setParams] = useSearchParams();
  const store = useOnlineStore(storeId);
  const shops = useStoreShops();
  const tab = params.get('tab') ?? startTab;
  if (!store.data) {
    // A store that cannot be read keeps this face, with a way to try again
    // instead of a spinner turning for ever.
    return (
      <div className="mx-auto grid max-w-6xl gap-4">
        <PageHeader title="Tienda" />
        {store.isError ? (
          <div className="grid justify-items-center gap-2 text-sm text-slate-600" data-testid="store-unreadable">
            <p>No se pudo cargar la tienda.</p>
            <Button variant="outline" size="sm" onClick={() => store.refetch()}>Reintentar</Button>
          </div>
        ) : (
          <SpinnerBox />
        )}
      </div>
    );
  }
  const current = store.data;
  return (
    <div className="mx-auto grid max-w-6xl gap-2">
      <Breadcrumbs items={[{ name: 'Mi Tienda Online', path: destinations.miTiendaOnline.href() }, { name: current.name, path: destinations.miTiendaOnlineByStoreId.href({ storeId: current.id }) }]} />
      <PageHeader
        title={
          <span className="flex flex-wrap items-center gap-2">
            {current.name}
            <Badge variant={current.isActive ? 'success' : 'secondary'}>{current.isActive ? 'Activa' : 'Inactiva'}</Badge>
          </span>
        }
        actions={<VisibilitySwitch store={current} />}
      />
      <Tabs value={tab} onValueChange={(value) => setParams((previous) => { const next = new URLSearchParams(previous); next.set('tab', value); return next; }, { replace: true })}>
        <TabsList className="flex h-auto flex-wrap">
          {dashboardTabs.map((entry) => (
            <TabsTrigger key={entry.value} value={entry.value} disabled={'disabled' in entry} className="disabled:opacity-50">
              {entry.label}
            </TabsTrigger>
          ))}
        </TabsList>
        <TabsContent value="configuracion"><ConfigurationTab store={current} shops={shops.data ?? []} /></TabsContent>
        <TabsContent value="contenido"><ContentTab store={current} /></TabsContent>
        <TabsContent value="apariencia"><AppearanceTab store={current} /></TabsContent>
        <TabsContent value="secciones"><SectionsTab store={current} /></TabsContent>
        <TabsContent value="envios"><ShippingTab store={current} shop={shops.data?.find((shop) => shop.id === current.ecommerceWarehouseId)} /></TabsContent>
        <TabsContent value="pagos"><PaymentsTab store={current} /></TabsContent>
      </Tabs>
    </div>
  );
}

function VisibilitySwitch({ store }: { store: OnlineStore }) {
  const afterChange = useAfterStoreChange();
  const [busy, setBusy] = useState(false);
  const toggle = useSingleFlight(async (isActive: boolean) => {
    setBusy(true);
    try {
      await ecommerceApi.toggle(store.id, isActive);
      toast(isActive
        ? { title: 'Tienda activada', description: 'Tu tienda online está visible para los clientes', variant: 'success' }
        : { title: 'Tienda desactivada', description: 'Tu tienda online fue desactivada temporalmente' });
      await afterChange(store.id);
    } catch (error) {
      toast({ title: 'Error', description: failureSentence('No se pudo cambiar el estado de la tienda', error), variant: 'destructive' });
    } finally {
      setBusy(false);
    }
  });
  return (
    <label className="flex items-center gap-2 text-sm text-slate-700">
      <Switch checked={store.isActive} disabled={busy} onCheckedChange={(checked) => toggle(checked)} aria-label="Tienda visible" data-testid="store-visibility" />
      {store.isActive ? 'Visible' : 'Oculta'}
    </label>
  );
}

export const AppearancePage = () => <StoreDashboard startTab="apariencia" />;
export const ContentPage = () => <StoreDashboard startTab="contenido" />;
export const ShippingPage = () => <StoreDashboard startTab="envios" />;
export const PaymentsPage = () => <StoreDashboard startTab="pagos" />;
