// Shop choosers. `WarehousePicker` ("Seleccionar locales") takes one shop for
// a form; `WarehousesDialog` ("Elegir local/es") ticks several for a list's
// filter drawer. Both search by name and offer a user who is not an owner
// only their assigned shops.

import { useDebouncedSearch } from '@/lib/hooks/use-debounced-search';
import { whereBoth } from '@/services/graphql/query-params';
import { useWarehouses, type Warehouse } from '@/services/catalog/catalog-lists';
import { MessageAlert } from '../alert';
import { Button } from '../button';
import { Modal } from '../dialogs';
import { SpinnerBox } from '../feedback';
import { Input } from '../input';
import { SelectionDialog } from './SelectionDialog';
import { SingleChoiceList } from './SingleChoiceList';
import type { Picked } from './selection';

export const warehousesLoadFailure = 'Ocurrió un error al cargar los locales';

/** The user's shops whose name holds the typed text, by id. */
function useShopSearch(open: boolean, key: string) {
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
  return { search, list };
}

/** "Agregar local" / "Agregar locales" by how many new shops are ticked; "Terminar" with none. */
export function addShopsLabel(newCount: number): string {
  if (newCount === 0) return 'Terminar';
  return newCount === 1 ? 'Agregar local' : 'Agregar locales';
}

export function WarehousePicker({ open, onOpenChange, selectedId, onSelect }: { open: boolean; onOpenChange: (open: boolean) => void; selectedId?: string; onSelect: (shop: Warehouse) => void }) {
  const { search, list } = useShopSearch(open, 'warehouse-picker');
  return (
    <Modal open={open} onOpenChange={onOpenChange} title="Seleccionar locales">
      <div className="grid w-[min(480px,90vw)] gap-3">
        <Input kind="search" placeholder="Buscar por nombre del local..." value={search.inputValue} onChange={(event) => search.handleInputChange(event.target.value)} onClear={() => search.handleInputChange('')} />
        {list.query.isError ? (
          <MessageAlert message={warehousesLoadFailure} />
        ) : list.query.isLoading || search.isSearching ? (
          <SpinnerBox />
        ) : list.items.length === 0 ? (
          <p className="py-4 text-center text-sm text-slate-500">No se encontraron locales...</p>
        ) : (
          <SingleChoiceList
            items={list.items}
            idOf={(shop) => shop.id}
            labelOf={(shop) => <span>{shop.name}</span>}
            selectedId={selectedId}
            chosenLabel="Local seleccionado"
            onSelect={(shop) => {
              onSelect(shop);
              onOpenChange(false);
            }}
          />
        )}
      </div>
    </Modal>
  );
}

/** "Local seleccionado:" of a form: the chosen shop, "Agregar local" / "Modificar local" and a way to take it off. */
export function WarehouseChoiceField({ shop, onChange, open, onOpenChange }: { shop: Pick<Warehouse, 'id' | 'name'> | null; onChange: (shop: Warehouse | null) => void; open: boolean; onOpenChange: (open: boolean) => void }) {
  return (
    <div className="grid gap-2">
      <span className="text-sm font-medium">Local seleccionado:</span>
      {shop ? (
        <div className="flex items-center justify-between gap-2 rounded-md border border-slate-200 px-3 py-2 text-sm dark:border-slate-800">
          <span>{shop.name}</span>
          <button type="button" aria-label="Quitar local" className="text-slate-500 hover:text-red-600" onClick={() => onChange(null)}>
            ✕
          </button>
        </div>
      ) : (
        <p className="text-sm text-slate-500">No hay local seleccionado</p>
      )}
      <Button type="button" variant="outline" size="sm" className="justify-self-start" onClick={() => onOpenChange(true)}>
        {shop ? 'Modificar local' : 'Agregar local'}
      </Button>
      <WarehousePicker open={open} onOpenChange={onOpenChange} selectedId={shop?.id} onSelect={onChange} />
    </div>
  );
}

export function WarehousesDialog({ open, onOpenChange, held = [], onApply }: { open: boolean; onOpenChange: (open: boolean) => void; held?: Warehouse[]; onApply: (shops: Warehouse[]) => void }) {
  const { search, list } = useShopSearch(open, 'warehouses-chooser');
  return (
    <SelectionDialog<Warehouse>
      open={open}
      onOpenChange={onOpenChange}
      title="Elegir local/es"
      placeholder="Nombre del local..."
      emptyText="No se encontraron locales..."
      failureText={warehousesLoadFailure}
      items={list.items}
      idOf={(shop) => shop.id}
      labelOf={(shop) => shop.name}
      loading={list.query.isLoading}
      failed={list.query.isError}
      search={search}
      held={held}
      applyLabel={(selection: Picked<Warehouse>[]) => addShopsLabel(selection.filter((entry) => entry.isNew).length)}
      onApply={(selection) => onApply(selection.map((entry) => entry.item))}
    />
  );
}
