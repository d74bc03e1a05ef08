// "Proveedores": the chosen suppliers in priority order, each with its
// priority select and removal, and the picker. The add form changes its own
// list; the edit page passes handlers that call the back office first.

import { Trash2 } from 'lucide-react';
import type { Supplier } from '@/services/catalog/catalog-lists';
import { Button } from '@/ui/button';
import { FormSection } from '@/ui/FormSection';
import { SuppliersDialog } from '@/ui/pickers/catalog-pickers';
import type { Picked } from '@/ui/pickers/selection';
import { useState } from 'react';
import type { SupplierEntry } from '../logic/product-payloads';

export const suppliersHelp =
  'Aquí puedes seleccionar los proveedores que tienen el producto. Recuerda que un producto puede tener varios proveedores, pero al menos uno es requerido. También puedes indicar la prioridad de cada uno. La prioridad es algo muy importante, ya que al momento de modificar stock de manera masiva, se modificará el proveedor que tenga mayor prioridad, por ejemplo. Te dejaremos un mensaje en cada sección de la aplicación donde la prioridad de los proveedores esté siendo utilizada.';

/** The picker's ticks as the form's list: held ones keep their priority, new ones go last. */
export function pickedSuppliers(current: readonly SupplierEntry[], selection: Picked<Supplier>[]): SupplierEntry[] {
  const kept = current.filter((entry) => selection.some(({ item }) => item.id === entry.supplierId));
  const added = selection.filter(({ item }) => !current.some((entry) => entry.supplierId === item.id)).map(({ item }) => ({ supplierId: item.id, name: item.name }));
  return [...kept.sort((a, b) => a.priority - b.priority), ...added].map((entry, index) => ({ ...entry, priority: index + 1 }));
}

export function SuppliersSection({
  suppliers,
  error,
  busy = false,
  busyText,
  onPriority,
  onRemove,
  onPick,
}: {
  suppliers: readonly SupplierEntry[];
  error?: string;
  busy?: boolean;
  busyText?: string;
  onPriority: (supplierId: string, priority: number) => void;
  onRemove: (entry: SupplierEntry) => void;
  /** Answers false when the pick could not be taken (the dialog stays open). */
  onPick: (next: SupplierEntry[]) => void | boolean | Promise<void | boolean>;
}) {
  const [open, setOpen] = useState(false);
  const ordered = [...suppliers].sort((a, b) => a.priority - b.priority);
  return (
    <FormSection title="Proveedores" hint={suppliersHelp}>
      {ordered.length === 0 ? (
        <p className="text-sm text-slate-500">No hay proveedores seleccionados</p>
      ) : (
        <ul className="grid gap-2">
          {ordered.map((entry) => (
            <li key={entry.supplierId} className="flex flex-wrap items-center gap-3 rounded-md border border-slate-200 px-3 py-2 text-sm dark:border-slate-800">
              <select
                aria-label={`Prioridad de ${entry.name}`}
                disabled={busy}
                value={entry.priority}
                onChange={(event) => onPriority(entry.supplierId, Number(event.target.value))}
                className="h-8 rounded-md border border-slate-300 bg-white px-2 dark:border-slate-700 dark:bg-slate-950"
              >
                {ordered.map((_, index) => <option key={index} value={index + 1}>{index + 1}</option>)}
              </select>
              <span className="flex-1 font-medium">{entry.name}</span>
              <Button type="button" size="sm" variant="ghost" className="text-red-600" disabled={busy} onClick={() => onRemove(entry)}>
                <Trash2 className="h-4 w-4" /> Eliminar
              </Button>
            </li>
          ))}
        </ul>
      )}
      {busy && busyText && <p className="text-sm text-slate-500">{busyText}</p>}
      {error && <p className="text-xs text-red-600">{error}</p>}
      <Button type="button" variant="outline" size="sm" className="justify-self-start" disabled={busy} onClick={() => setOpen(true)}>
        Agregar proveedores
      </Button>
      <SuppliersDialog
        open={open}
        onOpenChange={setOpen}
        held={ordered.map((entry) => ({ id: entry.supplierId, name: entry.name }) as Supplier)}
        onApply={(selection) => onPick(pickedSuppliers(ordered, selection))}
      />
    </FormSection>
  );
}
