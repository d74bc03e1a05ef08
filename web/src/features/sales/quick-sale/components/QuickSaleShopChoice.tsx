// "/ventas/crear-rapida": the shop the counter sale is taken in.

import { WarehouseChoice } from '@/ui/warehouses/WarehouseChoice';
import { destinations } from '@/lib/destinations';

export const quickSaleInfo =
  'La venta rápida (o venta mostrador), es una venta que se realiza tomando por defecto el Cliente Mostrador, el local seleccionado, y el método de envío de Retiro en Local. De esta manera, se agiliza el proceso de venta para productos que no requieren un seguimiento detallado.';

export const quickSaleCrumbs = [
  { name: 'Home', path: '/' },
  { name: 'Órdenes de venta', path: destinations.ventas.href() },
  { name: 'Venta rápida', path: destinations.ventasCrearRapida.href() },
];

export function QuickSaleShopChoice() {
  return (
    <WarehouseChoice
      crumbs={quickSaleCrumbs}
      title="Seleccione un local"
      subtitle="Seleccione un local desde donde se realizarán la venta"
      infoTitle="Venta rápida (venta mostrador)"
      infoBody={quickSaleInfo}
      action="Crear venta rápida"
      pathOf={(shop) => destinations.ventasCrearRapidaByWarehouseId.href({ warehouseId: shop.id })}
      errorTitle="Error al cargar locales"
      errorText="Hubo un error al cargar los locales"
      empty={{ title: 'No hay locales disponibles', text: 'No tienes locales asignados para vender.' }}
    />
  );
}
