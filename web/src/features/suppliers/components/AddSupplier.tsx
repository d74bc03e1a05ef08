import { useFreshEditStore } from '@/lib/stores/edit-store-pages';
import { useState } from 'react';
import { useAccess } from '@/app/access/use-access';
import { useBusinessId } from '@/services/session/auth-store';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { Tabs, TabsContent, TabsList, TabsTrigger } from '@/ui/tabs';
import { emptySupplierValues } from '../logic/supplier-form';
import { useSupplierStore } from '../logic/supplier-store';
import { BigSupplierSearch } from './BigSupplierSearch';
import { SupplierForm } from './SupplierForm';
import { supplierCrumbs } from './crumbs';

export function AddSupplier() {
  const businessId = useBusinessId() ?? '';
  const { canModify } = useAccess('/proveedores');
  const clean = useFreshEditStore(useSupplierStore);
  const [round, setRound] = useState(0);
  return (
    <div className="p-6">
      <Breadcrumbs items={supplierCrumbs('Agregar proveedor', '/proveedores/agregar')} />
      <PageHeader title="Agregar proveedor" />
      <Tabs defaultValue="existing">
        <TabsList>
          <TabsTrigger value="existing">Buscar proveedor existente</TabsTrigger>
          <TabsTrigger value="custom">Proveedor personalizado</TabsTrigger>
        </TabsList>
        <TabsContent value="existing">
          <BigSupplierSearch canModify={canModify} />
        </TabsContent>
        <TabsContent value="custom">
          <SupplierForm
            key={round}
            mode={{ kind: 'create' }}
            initial={emptySupplierValues(businessId)}
            onAnother={() => {
              clean();
              setRound((value) => value + 1);
            }}
          />
        </TabsContent>
      </Tabs>
    </div>
  );
}
