// "/proveedores": the own suppliers and the large ones, the tab kept in the
// search parameter "tab" (and "subtab" for the price updates).

import { useSearchParams, useNavigate } from 'react-router';
import { Plus } from 'lucide-react';
import { useAccess } from '@/app/access/use-access';
import { Button } from '@/ui/button';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { Tabs, TabsContent, TabsList, TabsTrigger } from '@/ui/tabs';
import { BigSuppliersTab } from './BigSuppliersTab';
import { SuppliersTab } from './SuppliersTab';
import { supplierCrumbs } from './crumbs';
import { destinations } from '@/lib/destinations';

export function SuppliersPage() {
  const navigate = useNavigate();
  const { canModify } = useAccess(destinations.proveedores.key);
  const [params, setParams] = useSearchParams();
  const showUpdates = params.get('subtab') === 'pending-updates';
  const tab = params.get('tab') === 'big-suppliers' || showUpdates ? 'big-suppliers' : 'suppliers';
  return (
    <div className="p-6">
      <Breadcrumbs items={supplierCrumbs('Administrar', destinations.proveedores.href())} />
      <PageHeader
        title="Proveedores"
        actions={
          canModify && (
            <Button onClick={() => navigate(destinations.proveedoresAgregar.href())}>
              <Plus className="h-4 w-4" /> Agregar
            </Button>
          )
        }
      />
      <Tabs value={tab} onValueChange={(value) => setParams({ tab: value }, { replace: true })}>
        <TabsList>
          <TabsTrigger value="suppliers">Proveedores</TabsTrigger>
          <TabsTrigger value="big-suppliers">Grandes Proveedores</TabsTrigger>
        </TabsList>
        <TabsContent value="suppliers">
          <SuppliersTab canModify={canModify} />
        </TabsContent>
        <TabsContent value="big-suppliers">
          <BigSuppliersTab
            canModify={canModify}
            showUpdates={showUpdates}
            onShowUpdates={(shown) => setParams(shown ? { tab: 'big-suppliers', subtab: 'pending-updates' } : { tab: 'big-suppliers' }, { replace: true })}
          />
        </TabsContent>
      </Tabs>
    </div>
  );
}
