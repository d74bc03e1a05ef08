// "/caja": the shop whose cash desk to open.

import { WarehouseChoice } from '@/ui/warehouses/WarehouseChoice';
import { destinations } from '@/lib/destinations';

export function CashDeskShopChoice() {
  return (
    <WarehouseChoice
      crumbs={[
        { name: 'Home', path: '/' },
        { name: 'Tesorería', path: destinations.caja.href() },
        { name: 'Caja', path: destinations.caja.href() },
      ]}
      title="Caja"
      subtitle="Seleccione un local para ver su caja"
      action="Ver Caja"
      pathOf={(shop) => destinations.cajaLocal.href({ warehouseId: shop.id })}
      errorTitle="Error al cargar locales"
      errorText="Hubo un error al cargar los locales"
      empty={{ title: 'No hay locales disponibles', text: 'No tienes locales asignados.' }}
    />
  );
}
