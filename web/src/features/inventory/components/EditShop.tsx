// "/inventario/locales/editar/:warehouseId": the shop is read by its id, so
// the screen also opens from a reload; a shop that is not there sends the
// user back.

import { useEffect } from 'react';
import { useNavigate, useParams } from 'react-router';
import { useWarehouseById } from '@/services/catalog/warehouses';
import { MessageAlert } from '@/ui/alert';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { SpinnerBox } from '@/ui/feedback';
import { shopCrumbs } from './shop-crumbs';
import { ShopForm } from './ShopForm';
import { destinations } from '@/lib/destinations';

export function EditShop() {
  const navigate = useNavigate();
  const { warehouseId = '' } = useParams();
  const shop = useWarehouseById(warehouseId);
  const missing = !shop.isPending && !shop.isError && (!shop.warehouse || shop.warehouse.deleted);
  useEffect(() => {
    if (missing) navigate(-1);
  }, [missing, navigate]);
  return (
    <div className="p-6">
      <Breadcrumbs items={shopCrumbs({ name: 'Editar local', path: destinations.inventarioLocalesEditar.href({ warehouseId }) })} />
      <PageHeader title="Editar local" />
      {shop.isPending ? <SpinnerBox /> : shop.isError ? <MessageAlert message="Ocurrió un error al traer los locales! Por favor, intente más tarde." /> : shop.warehouse && <ShopForm stored={shop.warehouse} />}
    </div>
  );
}
