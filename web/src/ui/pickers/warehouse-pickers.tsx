// Shop choosers. `WarehousePicker` ("Seleccionar locales") takes one shop for
// a form; `WarehousesDialog` ("Elegir local/es") ticks several for a list's
// filter drawer. Both search by name and offer a user who is not an owner
// only their assigned shops.

import { useDebouncedSearch } from '@/lib/hooks/use-debounced-search';
import { whereBoth } from '@/services/graphql/query-params';
import { useWarehouses, type Warehouse } from '@/services/catalog/catalog-lists';
import { NamedChooserDialog, type SearchedList } from './NamedChooserDialog';
import { ChoiceField, SingleChoiceModal } from './SingleChoiceModal';
import { addChosenLabel } from './selection';

export const warehousesLoadFailure = 'Ocurrió un error al cargar los locales';
const listTexts = { emptyText: 'No se encontraron locales...', failureText: warehousesLoadFailure };

/** The user's shops whose name holds the typed text, by id. */
function useShopSearch(open: boolean, key: string): SearchedList<Warehouse> {
  const search = useDebouncedSearch();
  const text = search.debouncedValue.trim();
  const list = useWarehouses({
    operators: [
      { operator: 'order_by', fieldName: 'id', value: 'asc' },
      ...(text ? whereBoth('name', '_ilike', '$name', `%${text}%`, 'String') : []),
    ],
    extraKey: [key, text],
    hasPagination: false,
    limitToAssigned: true,
    enabled: open,
  });
  return { search, items: list.items, loading: list.query.isLoading, failed: list.query.isError, failedRead: list.query };
}

/** "Agregar local" / "Agregar locales" by how many new shops are ticked; "Terminar" with none. */
export const addShopsLabel = (newCount: number) => addChosenLabel(newCount, 'Agregar local', 'Agregar locales');

export function WarehousePicker({ open, onOpenChange, selectedId, onSelect }: { open: boolean; onOpenChange: (open: boolean) => void; selectedId?: string; onSelect: (shop: Warehouse) => void }) {
  const found = useShopSearch(open, 'warehouse-picker');
  return <SingleChoiceModal open={open} onOpenChange={onOpenChange} title="Seleccionar locales" placeholder="Buscar por nombre del local..." {...listTexts} chosenLabel="Local seleccionado" {...found} selectedId={selectedId} onSelect={onSelect} />;
}

/** "Local seleccionado:" of a form: the chosen shop, "Agregar local" / "Modificar local" and a way to take it off. */
export function WarehouseChoiceField({ shop, onChange, open, onOpenChange }: { shop: Pick<Warehouse, 'id' | 'name'> | null; onChange: (shop: Warehouse | null) => void; open: boolean; onOpenChange: (open: boolean) => void }) {
  return (
    <ChoiceField title="Local seleccionado:" emptyText="No hay local seleccionado" addText="Agregar local" changeText="Modificar local" removeLabel="Quitar local" chosen={shop} onRemove={() => onChange(null)} onOpen={() => onOpenChange(true)}>
      <WarehousePicker open={open} onOpenChange={onOpenChange} selectedId={shop?.id} onSelect={onChange} />
    </ChoiceField>
  );
}

export function WarehousesDialog({ open, onOpenChange, held = [], onApply }: { open: boolean; onOpenChange: (open: boolean) => void; held?: Warehouse[]; onApply: (shops: Warehouse[]) => void }) {
  const found = useShopSearch(open, 'warehouses-chooser');
  return <NamedChooserDialog open={open} onOpenChange={onOpenChange} title="Elegir local/es" placeholder="Nombre del local..." {...listTexts} {...found} held={held} addLabel={addShopsLabel} onApply={onApply} />;
}
