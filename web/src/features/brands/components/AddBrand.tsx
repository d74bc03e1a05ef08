import { useFreshEditStore } from '@/lib/stores/edit-store-pages';
import { useState } from 'react';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { Tabs, TabsContent, TabsList, TabsTrigger } from '@/ui/tabs';
import { useBrandStore } from '../logic/brand-store';
import { BrandForm } from './BrandForm';
import { MasterBrandChoice } from './MasterBrandChoice';
import { brandCrumbs } from './crumbs';

export function AddBrand() {
  const clean = useFreshEditStore(useBrandStore);
  const [round, setRound] = useState(0);
  return (
    <div className="p-6">
      <Breadcrumbs items={brandCrumbs('Agregar Marca', '/proveedores/marcas/agregar')} />
      <PageHeader title="Agregar marca" />
      <Tabs defaultValue="existing">
        <TabsList>
          <TabsTrigger value="existing">Buscar marca existente</TabsTrigger>
          <TabsTrigger value="custom">Marca personalizada</TabsTrigger>
        </TabsList>
        <TabsContent value="existing">
          <MasterBrandChoice />
        </TabsContent>
        <TabsContent value="custom">
          <BrandForm
            key={round}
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
