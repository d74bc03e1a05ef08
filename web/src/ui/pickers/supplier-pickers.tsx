// Supplier choosers. `SupplierPicker` takes one supplier for a form;
// `SuppliersChooser` ("Elegir proveedor/es") ticks several for a list's filter
// drawer. Both search the suppliers that are not deleted by name.

import { useDebouncedSearch } from '@/lib/hooks/use-debounced-search';
import { whereBoth } from '@/services/graphql/query-params';
import { useSuppliers, type Supplier } from '@/services/catalog/catalog-lists';
import { NamedChooserDialog, type SearchedList } from './NamedChooserDialog';
import { ChoiceField, SingleChoiceModal } from './SingleChoiceModal';
import { addChosenLabel } from './selection';

export const suppliersLoadFailure = 'Ocurrió un error al cargar los proveedores';
const listTexts = { emptyText: 'No se encontraron proveedores...', failureText: suppliersLoadFailure };

function useSupplierSearch(open: boolean, key: string): SearchedList<Supplier> {
  const search = useDebouncedSearch();
  const text = search.debouncedValue.trim();
  const list = useSuppliers({
    operators: [
      ...whereBoth('deleted', '_eq', '$deleted', false, 'Boolean'),
      ...(text ? whereBoth('name', '_ilike', '$name', `%${text}%`, 'String') : []),
      { operator: 'order_by', fieldName: 'name', value: 'asc' },
    ],
    extraKey: [key, text],
    hasPagination: false,
    enabled: open,
  });
  return { search, items: list.items, loading: list.query.isLoading, failed: list.query.isError, failedRead: list.query };
}

/** "Agregar proveedor" / "Agregar proveedores" by how many new suppliers are ticked; "Terminar" with none. */
export const addSuppliersLabel = (newCount: number) => addChosenLabel(newCount, 'Agregar proveedor', 'Agregar proveedores');

type PickerTexts = { title?: string; placeholder?: string };

export function SupplierPicker({ open, onOpenChange, selectedId, onSelect, texts = {} }: { open: boolean; onOpenChange: (open: boolean) => void; selectedId?: string; onSelect: (supplier: Supplier) => void; texts?: PickerTexts }) {
  const found = useSupplierSearch(open, 'supplier-picker');
  return (
    <SingleChoiceModal
      open={open}
      onOpenChange={onOpenChange}
      title={texts.title ?? 'Seleccionar proveedor'}
      placeholder={texts.placeholder ?? 'Nombre del proveedor...'}
      {...listTexts}
      chosenLabel="Proveedor seleccionado"
      {...found}
      selectedId={selectedId}
      onSelect={onSelect}
    />
  );
}

/** "Proveedor seleccionado:" of a form. */
export function SupplierChoiceField({ supplier, onChange, open, onOpenChange, texts }: { supplier: Pick<Supplier, 'id' | 'name'> | null; onChange: (supplier: Supplier | null) => void; open: boolean; onOpenChange: (open: boolean) => void; texts?: PickerTexts }) {
  return (
    <ChoiceField
      title="Proveedor seleccionado:"
      emptyText="No hay proveedor seleccionado"
      addText="Agregar proveedor"
      changeText="Modificar proveedor"
      removeLabel="Quitar proveedor"
      chosen={supplier}
      onRemove={() => onChange(null)}
      onOpen={() => onOpenChange(true)}
    >
      <SupplierPicker open={open} onOpenChange={onOpenChange} selectedId={supplier?.id} onSelect={onChange} texts={texts} />
    </ChoiceField>
  );
}

export function SuppliersChooser({ open, onOpenChange, held = [], onApply }: { open: boolean; onOpenChange: (open: boolean) => void; held?: Supplier[]; onApply: (suppliers: Supplier[]) => void }) {
  const found = useSupplierSearch(open, 'suppliers-chooser');
  return <NamedChooserDialog open={open} onOpenChange={onOpenChange} title="Elegir proveedor/es" placeholder="Nombre del proveedor..." {...listTexts} {...found} held={held} addLabel={addSuppliersLabel} onApply={onApply} />;
}
