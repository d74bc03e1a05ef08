// "/mi-tienda-online": the business's stores as cards, or, before the first
// one, the activation form.

import { Plus, Store } from 'lucide-react';
import { Link } from 'react-router';
import { storefrontDomain } from '@/lib/config';
import { useOnlineStores, useStoreShops } from '@/services/ecommerce/ecommerce-api';
import type { OnlineStore, StoreShop } from '@/services/ecommerce/store-types';
import { ErrorFace } from '@/ui/ResultFaces';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { PageHeader } from '@/ui/dialogs';
import { SpinnerBox } from '@/ui/feedback';
import { templateName } from '../logic/templates';
import { ActivationForm } from './ActivationForm';
import { destinations } from '@/lib/destinations';

export function StoreListPage() {
  const stores = useOnlineStores();
  const shops = useStoreShops();
  if (stores.isPending) return <SpinnerBox />;
  if (stores.isError) return <ErrorFace message="No se pudieron cargar tus tiendas" onRetry={() => stores.refetch()} />;
  const list = stores.data;
  if (list.length === 0) return <ActivationForm />;
  return (
    <div className="mx-auto grid max-w-5xl gap-4">
      <PageHeader
        title="Mi Tienda Online"
        subtitle={list.length === 1 ? '1 tienda configurada' : `${list.length} tiendas configuradas`}
        actions={
          <Button asChild>
            <Link to={destinations.miTiendaOnlineCrear.href()}>
              <Plus className="mr-1 h-4 w-4" /> Crear nueva tienda
            </Link>
          </Button>
        }
      />
      <div className="grid gap-3 md:grid-cols-2">
        {list.map((store) => (
          <StoreCard key={store.id} store={store} shops={shops.data} />
        ))}
      </div>
    </div>
  );
}

function shopName(store: OnlineStore, shops: StoreShop[] | undefined): string {
  if (!store.ecommerceWarehouseId) return 'Sin asignar';
  return shops?.find((shop) => shop.id === store.ecommerceWarehouseId)?.name ?? '—';
}

function StoreCard({ store, shops }: { store: OnlineStore; shops: StoreShop[] | undefined }) {
  const row = (label: string, value: string) => (
    <div className="grid gap-0.5">
      <dt className="text-xs text-slate-500">{label}</dt>
      <dd className="truncate text-sm font-medium text-slate-800">{value}</dd>
    </div>
  );
  return (
    <Link to={destinations.miTiendaOnlineByStoreId.href({ storeId: store.id })} data-testid={`store-card-${store.id}`} className="grid gap-3 rounded-lg border border-slate-200 bg-white p-4 hover:border-slate-400">
      <div className="flex items-start justify-between gap-2">
        <div className="flex items-center gap-2">
          <Store className="h-5 w-5 text-slate-500" />
          <div>
            <p className="text-xs text-slate-500">Nombre de la tienda</p>
            <p className="font-semibold text-slate-900">{store.name}</p>
          </div>
        </div>
        <Badge variant={store.isActive ? 'success' : 'secondary'}>{store.isActive ? 'Activa' : 'Inactiva'}</Badge>
      </div>
      <dl className="grid grid-cols-3 gap-3">
        {row('URL', store.slug ? `${store.slug}.${storefrontDomain}` : '-')}
        {row('Local', shopName(store, shops))}
        {row('Template', templateName(String(store.templateId ?? '')))}
      </dl>
    </Link>
  );
}
