// "/ventas/crear-rapida": the shop the counter sale is taken in.

import { MapPin, Store } from 'lucide-react';
import { Link } from 'react-router';
import { MessageAlert } from '@/ui/alert';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { EmptyState } from '@/ui/empty-state';
import { Skeleton } from '@/ui/feedback';
import { shopAddressLines, useActiveWarehouses, type SaleWarehouse } from '../api/quick-sale-reads';

export const quickSaleInfo =
  'La venta rápida (o venta mostrador), es una venta que se realiza tomando por defecto el Cliente Mostrador, el local seleccionado, y el método de envío de Retiro en Local. De esta manera, se agiliza el proceso de venta para productos que no requieren un seguimiento detallado.';

export const quickSaleCrumbs = [
  { name: 'Home', path: '/' },
  { name: 'Órdenes de venta', path: '/ventas' },
  { name: 'Venta rápida', path: '/ventas/crear-rapida' },
];

function ShopCard({ shop }: { shop: SaleWarehouse }) {
  const lines = shopAddressLines(shop.address);
  return (
    <Link
      to={`/ventas/crear-rapida/${encodeURIComponent(shop.id)}`}
      className="group flex flex-col gap-3 rounded-lg border border-slate-200 bg-white p-5 shadow-sm transition hover:border-sky-400 hover:shadow-md dark:border-slate-800 dark:bg-slate-950"
    >
      <span className="flex items-center gap-3">
        <span className="flex h-10 w-10 items-center justify-center rounded-full bg-sky-50 text-sky-700 dark:bg-sky-950 dark:text-sky-300">
          <Store className="h-5 w-5" />
        </span>
        <span className="text-lg font-semibold text-slate-900 dark:text-slate-100">{shop.name}</span>
      </span>
      <span className="flex items-start gap-2 text-sm text-slate-600 dark:text-slate-400">
        <MapPin className="mt-0.5 h-4 w-4 shrink-0" />
        {lines ? (
          <span>
            {lines[0]}
            {lines[1] && <span className="block">{lines[1]}</span>}
          </span>
        ) : (
          <span>Sin dirección</span>
        )}
      </span>
      <span className="mt-auto rounded-md bg-slate-900 px-4 py-2 text-center text-sm font-medium text-white group-hover:bg-slate-800 dark:bg-slate-100 dark:text-slate-900">
        Crear venta rápida
      </span>
    </Link>
  );
}

export function QuickSaleShopChoice() {
  const shops = useActiveWarehouses();
  return (
    <div className="mx-auto w-full max-w-5xl p-6">
      <Breadcrumbs items={quickSaleCrumbs} />
      <PageHeader title="Seleccione un local" subtitle="Seleccione un local desde donde se realizarán la venta" infoTitle="Venta rápida (venta mostrador)" infoBody={quickSaleInfo} />
      {shops.isError ? (
        <MessageAlert title="Error al cargar locales" message="Hubo un error al cargar los locales" onRetry={() => void shops.refetch()} retrying={shops.isFetching} />
      ) : shops.isPending ? (
        <div className="grid gap-4 sm:grid-cols-2 lg:grid-cols-3">
          {[0, 1, 2].map((index) => (
            <Skeleton key={index} className="h-40" data-testid="shop-placeholder" />
          ))}
        </div>
      ) : shops.data.length === 0 ? (
        <EmptyState icon={<Store className="h-8 w-8" />} title="No hay locales disponibles" text="No tienes locales asignados para vender." />
      ) : (
        <div className="grid gap-4 sm:grid-cols-2 lg:grid-cols-3">
          {shops.data.map((shop) => (
            <ShopCard key={shop.id} shop={shop} />
          ))}
        </div>
      )}
    </div>
  );
}
