// Step "Productos": the picker's three tabs beside the order summary.

import { Tabs, TabsContent, TabsList, TabsTrigger } from '@/ui/tabs';
import { useWizardOrder } from '../hooks/wizard-order';
import { BarcodeTab } from './BarcodeTab';
import { ManualSearchTab } from './ManualSearchTab';
import { OrderSummary } from './OrderSummary';
import { ReservationsTab } from './ReservationsTab';

export function ProductsStep() {
  const buyerId = useWizardOrder((order) => order.buyerId);
  const warehouseId = useWizardOrder((order) => order.warehouseId);
  if (!buyerId || !warehouseId) return <p className="py-8 text-center text-sm text-slate-500">Debes seleccionar un cliente y un almacén para continuar</p>;
  return (
    <div className="flex flex-col gap-4 lg:flex-row">
      <Tabs defaultValue="manual" className="flex min-w-0 flex-col gap-3 lg:flex-1">
        <TabsList className="self-start">
          <TabsTrigger value="manual">Búsqueda manual</TabsTrigger>
          <TabsTrigger value="barcode">Código de barras</TabsTrigger>
          <TabsTrigger value="reservations">Reservas</TabsTrigger>
        </TabsList>
        <TabsContent value="manual">
          <ManualSearchTab warehouseId={warehouseId} />
        </TabsContent>
        <TabsContent value="barcode">
          <BarcodeTab warehouseId={warehouseId} />
        </TabsContent>
        <TabsContent value="reservations">
          <ReservationsTab />
        </TabsContent>
      </Tabs>
      <OrderSummary />
    </div>
  );
}
