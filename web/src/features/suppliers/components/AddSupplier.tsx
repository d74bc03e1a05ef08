import { useAccess } from '@/app/access/use-access';
import { useFreshEditStore } from '@/lib/stores/edit-store-pages';
import { useBusinessId } from '@/services/session/auth-store';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { ExistingOrCustomTabs } from '@/ui/tabs';
import { emptySupplierValues } from '../logic/supplier-form';
import { useSupplierStore } from '../logic/supplier-store';
import { BigSupplierSearch } from './BigSupplierSearch';
import { SupplierForm } from './SupplierForm';
import { supplierCrumbs } from './crumbs';
import { destinations } from '@/lib/destinations';

export function AddSupplier() {
  const businessId = useBusinessId() ?? '';
  const { canModify } = useAccess(destinations.proveedores.key);
  const clean = useFreshEditStore(useSupplierStore);
  return (
    <div className="p-6">
      <Breadcrumbs items={supplierCrumbs('Agregar proveedor', destinations.proveedoresAgregar.href())} />
      <PageHeader title="Agregar proveedor" />
      <ExistingOrCustomTabs
        existingLabel="Buscar proveedor existente"
        customLabel="Proveedor personalizado"
        existing={<BigSupplierSearch canModify={canModify} />}
        custom={(another) => <SupplierForm mode={{ kind: 'create' }} initial={emptySupplierValues(businessId)} onAnother={another} />}
        onAnother={clean}
      />
    </div>
  );
}
