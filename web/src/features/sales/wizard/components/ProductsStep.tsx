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
    <div className="grid gap-4 lg:grid-cols-[minmax(0,1fr)_360px]">
      <Tabs defaultValue="manual" className="grid content-start gap-3">
        <TabsList className="justify-self-start">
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
