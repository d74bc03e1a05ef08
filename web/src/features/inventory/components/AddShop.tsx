// "/inventario/locales/agregar".

import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { shopCrumbs } from './shop-crumbs';
import { ShopForm } from './ShopForm';
import { destinations } from '@/lib/destinations';

export function AddShop() {
  return (
    <div className="p-6">
      <Breadcrumbs items={shopCrumbs({ name: 'Agregar local', path: destinations.inventarioLocalesAgregar.href() })} />
      <PageHeader title="Agregar local" />
      <ShopForm />
    </div>
  );
}
