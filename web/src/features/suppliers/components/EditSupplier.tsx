import { useEffect, useState } from 'react';
import { useNavigate } from 'react-router';
import { useBusinessId } from '@/services/session/auth-store';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { supplierValuesOf } from '../logic/supplier-form';
import { useSupplierStore } from '../logic/supplier-store';
import { SupplierForm } from './SupplierForm';
import { supplierCrumbs } from './crumbs';

export function EditSupplier() {
  const navigate = useNavigate();
  const businessId = useBusinessId() ?? '';
  // The supplier the card stored when "Editar" was pressed; kept for this visit.
  const [stored] = useState(() => useSupplierStore.getState().entity);
  const cleanErrors = useSupplierStore((state) => state.cleanErrors);
  useEffect(() => {
    if (!stored) navigate(-1);
    cleanErrors();
    return () => useSupplierStore.getState().clean();
  }, [stored, navigate, cleanErrors]);
  if (!stored) return null;
  return (
    <div className="p-6">
      <Breadcrumbs items={supplierCrumbs('Editar proveedor', `/proveedores/editar/${stored.id}`)} />
      <PageHeader title="Editar proveedor" />
      <SupplierForm mode={{ kind: 'edit', id: stored.id, storedContactIds: new Set((stored.supplier_contacts ?? []).map((entry) => entry.id)) }} initial={supplierValuesOf(stored, businessId)} />
    </div>
  );
}
