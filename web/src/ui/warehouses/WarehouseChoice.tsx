// A page of shop cards to choose one shop from: the quick sale, the
// inventory, the loose products and the minimum stocks open a shop's screen
// from here. Each card shows "{street} {streetNumber}" and "{city}, {state}",
// or "Sin dirección".

import type { ReactNode } from 'react';
import { Link } from 'react-router';
import { MapPin, Store } from 'lucide-react';
import { upperFirst } from '@/lib/format/text';
import { shopAddressLines, useActiveWarehouses, type ShopRecord } from '@/services/catalog/warehouses';
import { MessageAlert } from '@/ui/alert';
import { Breadcrumbs, PageHeader, type Crumb } from '@/ui/dialogs';
import { EmptyState } from '@/ui/empty-state';
import { Skeleton } from '@/ui/feedback';

export function ShopCard({ shop, to, action }: { shop: ShopRecord; to: string; action: string }) {
  const lines = shopAddressLines(shop.address);
  return (
    <Link
      to={to}
      data-testid={`shop-card-${shop.id}`}
      className="group flex flex-col gap-3 rounded-lg border border-slate-200 bg-white p-5 transition-colors hover:border-sky-400 dark:border-slate-800 dark:bg-slate-950"
    >
      <span className="flex items-center gap-3">
        <span className="flex h-10 w-10 items-center justify-center rounded-full bg-sky-50 text-sky-700 dark:bg-sky-950 dark:text-sky-300">
          <Store className="h-5 w-5" />
        </span>
        <span className="text-lg font-semibold text-slate-900 dark:text-slate-100">{upperFirst(shop.name)}</span>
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
      <span className="mt-auto rounded-md bg-slate-900 px-4 py-2 text-center text-sm font-medium text-white group-hover:bg-slate-800 dark:bg-slate-100 dark:text-slate-900">{action}</span>
    </Link>
  );
}

export type WarehouseChoiceProps = {
  crumbs: Crumb[];
  title: string;
  subtitle?: string;
  infoTitle?: string;
  infoBody?: ReactNode;
  /** The card's button text ("Ver Inventario", "Ingresar al local"…). */
  action: string;
  pathOf: (shop: ShopRecord) => string;
  errorTitle?: string;
  errorText: string;
  empty: { title: string; text: string; action?: ReactNode };
  /** Shown between the header and the cards. */
  lead?: ReactNode;
};

export function WarehouseChoice({ crumbs, title, subtitle, infoTitle, infoBody, action, pathOf, errorTitle, errorText, empty, lead }: WarehouseChoiceProps) {
  const shops = useActiveWarehouses();
  return (
    <div className="mx-auto w-full max-w-5xl p-6">
      <Breadcrumbs items={crumbs} />
      <PageHeader title={title} subtitle={subtitle} infoTitle={infoTitle} infoBody={infoBody} />
      {lead}
      {shops.isError ? (
        <MessageAlert title={errorTitle} message={errorText} />
      ) : shops.isPending ? (
        <div className="grid gap-4 sm:grid-cols-2 lg:grid-cols-3">
          {[0, 1, 2].map((index) => (
            <Skeleton key={index} className="h-40" data-testid="shop-placeholder" />
          ))}
        </div>
      ) : shops.data.length === 0 ? (
        <EmptyState icon={<Store className="h-8 w-8" />} title={empty.title} text={empty.text} action={empty.action} />
      ) : (
        <div className="grid gap-4 sm:grid-cols-2 lg:grid-cols-3">
          {shops.data.map((shop) => (
            <ShopCard key={shop.id} shop={shop} to={pathOf(shop)} action={action} />
          ))}
        </div>
      )}
    </div>
  );
}
