import { useStoredEntity } from '@/lib/stores/edit-store-pages';
import { useBusinessId } from '@/services/session/auth-store';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { supplierValuesOf } from '../logic/supplier-form';
import { useSupplierStore } from '../logic/supplier-store';
import { SupplierForm } from './SupplierForm';
import { supplierCrumbs } from './crumbs';
import { destinations } from '@/lib/destinations';

export function EditSupplier() {
  const businessId = useBusinessId() ?? '';
  const stored = useStoredEntity(useSupplierStore);
  if (!stored) return null;
  return (
    <div className="p-6">
      <Breadcrumbs items={supplierCrumbs('Editar proveedor', destinations.proveedoresEditar.href({ id: stored.id }))} />
      <PageHeader title="Editar proveedor" />
      <SupplierForm mode={{ kind: 'edit', id: stored.id, storedContactIds: new Set((stored.supplier_contacts ?? []).map((entry) => entry.id)) }} initial={supplierValuesOf(stored, businessId)} />
    </div>
  );
}
