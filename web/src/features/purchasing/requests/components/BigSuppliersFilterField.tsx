// "Proveedores:" of the B2B orders' drawer: the marketplace's big suppliers
// ticked in "Elegir proveedor/es", searched by name.

import { useDebouncedSearch } from '@/lib/hooks/use-debounced-search';
import { useBigSupplierDirectory } from '@/services/big-suppliers/big-supplier-directory';
import type { Named } from '@/ui/filters/ChooserField';
import { SuppliersFilterField, type NamedChooserProps } from '@/ui/filters/SuppliersFilterField';
import { NamedChooserDialog } from '@/ui/pickers/NamedChooserDialog';
import { addSuppliersLabel, suppliersLoadFailure } from '@/ui/pickers/supplier-pickers';

type BigSupplier = Named & { legalName?: string | null };

function BigSuppliersChooser({ open, onOpenChange, held, onApply }: NamedChooserProps) {
  const search = useDebouncedSearch();
  const text = search.debouncedValue.trim();
  const list = useBigSupplierDirectory<BigSupplier>({
    fields: ['id', 'name', 'legalName', 'logo', 'type', 'operationMode', 'isActive', 'isVerified', 'taxId', 'businessId', 'createdAt', 'updatedAt'],
    text,
    hasPagination: false,
    extraKey: ['b2b-orders-chooser', text],
    enabled: open,
    staleTime: 60_000,
  });
  return (
    <NamedChooserDialog<Named>
      open={open}
      onOpenChange={onOpenChange}
      title="Elegir proveedor/es"
      placeholder="Nombre del proveedor..."
      emptyText="No se encontraron proveedores..."
      failureText={suppliersLoadFailure}
      search={search}
      items={list.items}
      loading={list.query.isLoading}
      failed={list.query.isError}
      failedRead={list.query}
      held={held}
      addLabel={addSuppliersLabel}
      // Only the id and the name go back to the drawer.
      onApply={(chosen) => onApply(chosen.map(({ id, name }) => ({ id, name })))}
    />
  );
}

export function BigSuppliersFilterField({ chosen, onChange }: { chosen: Named[]; onChange: (suppliers: Named[]) => void }) {
  return <SuppliersFilterField chosen={chosen} onChange={onChange} chooser={BigSuppliersChooser} />;
}
