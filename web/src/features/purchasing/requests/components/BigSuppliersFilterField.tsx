// "Proveedores:" of the B2B orders' drawer: the marketplace's big suppliers
// ticked in "Elegir proveedor/es", searched by name.

import { useDebouncedSearch } from '@/lib/hooks/use-debounced-search';
import { queryKeys } from '@/lib/query-keys';
import { whereBoth } from '@/services/graphql/query-params';
import { useGraphqlList } from '@/services/graphql/use-graphql-list';
import type { Named } from '@/ui/filters/ChooserField';
import { SuppliersFilterField, type NamedChooserProps } from '@/ui/filters/SuppliersFilterField';
import { addSuppliersLabel } from '@/ui/pickers/supplier-pickers';
import { SelectionDialog } from '@/ui/pickers/SelectionDialog';

type BigSupplier = Named & { legalName?: string | null };

function BigSuppliersChooser({ open, onOpenChange, held, onApply }: NamedChooserProps) {
  const search = useDebouncedSearch();
  const text = search.debouncedValue.trim();
  const list = useGraphqlList<BigSupplier>({
    queryKey: queryKeys.bigSuppliers,
    queryName: 'getBigSuppliers',
    tableName: 'big_suppliers_big_suppliers',
    fields: ['id', 'name', 'legalName', 'logo', 'type', 'operationMode', 'isActive', 'isVerified', 'taxId', 'businessId', 'createdAt', 'updatedAt'],
    operators: [...(text ? whereBoth('name', '_ilike', '$name', `%${text}%`, 'String') : []), { operator: 'order_by', fieldName: 'name', value: 'asc' }],
    // The marketplace's directory belongs to no business.
    hasBusiness: false,
    hasPagination: false,
    extraKey: ['b2b-orders-chooser', text],
    enabled: open,
    staleTime: 60_000,
  });
  return (
    <SelectionDialog<Named>
      open={open}
      onOpenChange={onOpenChange}
      title="Elegir proveedor/es"
      placeholder="Nombre del proveedor..."
      emptyText="No se encontraron proveedores..."
      failureText="Ocurrió un error al cargar los proveedores"
      items={list.items}
      idOf={(supplier) => supplier.id}
      labelOf={(supplier) => supplier.name}
      loading={list.query.isLoading}
      failed={list.query.isError}
      search={search}
      held={held}
      applyLabel={(selection) => addSuppliersLabel(selection.filter((entry) => entry.isNew).length)}
      onApply={(selection) => onApply(selection.map(({ item }) => ({ id: item.id, name: item.name })))}
    />
  );
}

export function BigSuppliersFilterField({ chosen, onChange }: { chosen: Named[]; onChange: (suppliers: Named[]) => void }) {
  return <SuppliersFilterField chosen={chosen} onChange={onChange} chooser={BigSuppliersChooser} />;
}
