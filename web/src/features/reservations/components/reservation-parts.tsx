// Pieces the reservation master-data screens share: the info text, the
// employee chooser of the filters, the summary of what a form still needs and
// a label-and-value row.

import { Check, CircleAlert } from 'lucide-react';
import type { ReactNode } from 'react';
import { useDebouncedSearch } from '@/lib/hooks/use-debounced-search';
import { useEmployeeList, type Employee } from '@/services/people/employees';
import { MessageAlert } from '@/ui/alert';
import { ConfirmDialog } from '@/ui/confirm-dialog';
import { EmptyState } from '@/ui/empty-state';
import { SpinnerBox } from '@/ui/feedback';
import { SelectionDialog } from '@/ui/pickers/SelectionDialog';
import { addChosenLabel, type Picked } from '@/ui/pickers/selection';

export function ReservationsInfo({ section }: { section: 'recursos reservables' | 'servicios reservables' }) {
  return (
    <div className="grid gap-3">
      <p>Las reservas se componen de dos tipos de elementos:</p>
      <p className="flex gap-2">
        <Check className="mt-0.5 h-4 w-4 shrink-0 text-emerald-600" aria-hidden />
        <span>
          <strong>Servicios reservables</strong>: Son las actividades que los usuarios pueden reservar, como "Alquiler" y "Corte de pelo".
        </span>
      </p>
      <p className="flex gap-2">
        <Check className="mt-0.5 h-4 w-4 shrink-0 text-emerald-600" aria-hidden />
        <span>
          <strong>Recursos reservables</strong>: Son los elementos o personas necesarias para prestar el servicio, como Elemento 1, Elemento 2 para alquiler, o Empleado 1, Empleado 2 para prestar servicio.
        </span>
      </p>
      <p>Cuando un usuario haga una reserva, elegirá primero un servicio y luego un recurso disponible para la fecha y hora seleccionada.</p>
      <p>En esta sección puedes agregar, modificar o eliminar {section}.</p>
      <p>⚡ ¡Configura ambos para que las reservas funcionen correctamente!</p>
    </div>
  );
}

export const employeeName = (employee: Pick<Employee, 'name' | 'lastName'>) => [employee.name, employee.lastName].filter(Boolean).join(' ');

const addEmployeesLabel = (newCount: number) => addChosenLabel(newCount, 'Agregar empleado', 'Agregar empleados');

/** "Elegir empleado/s": the business's employees, searched by name. */
export function EmployeesDialog({ open, onOpenChange, held, onApply }: { open: boolean; onOpenChange: (open: boolean) => void; held: { id: string; name: string }[]; onApply: (chosen: { id: string; name: string }[]) => void }) {
  const search = useDebouncedSearch();
  const list = useEmployeeList({ enabled: open });
  const text = search.debouncedValue.trim().toLowerCase();
  const items = (list.data ?? []).filter((employee) => employeeName(employee).toLowerCase().includes(text));
  const heldIds = new Set(held.map((entry) => entry.id));
  return (
    <SelectionDialog<Employee>
      open={open}
      onOpenChange={onOpenChange}
      title="Elegir empleado/s"
      placeholder="Nombre del empleado..."
      emptyText="No se encontraron empleados..."
      failureText="Ocurrió un error al cargar los empleados"
      items={items}
      idOf={(employee) => employee.id}
      labelOf={employeeName}
      loading={list.isLoading}
      failed={list.isError}
      failedRead={list}
      search={search}
      held={(list.data ?? []).filter((employee) => heldIds.has(employee.id))}
      applyLabel={(selection: Picked<Employee>[]) => addEmployeesLabel(selection.filter((entry) => entry.isNew).length)}
      onApply={(selection) => onApply(selection.map(({ item }) => ({ id: item.id, name: employeeName(item) })))}
    />
  );
}

/** What a form still needs, listed beside its submit button. */
export function MissingList({ items }: { items: string[] }) {
  if (items.length === 0) return null;
  return (
    <ul className="grid gap-1 text-sm text-red-600" aria-label="Faltantes">
      {items.map((item) => (
        <li key={item} className="flex items-center gap-1.5">
          <CircleAlert className="h-3.5 w-3.5" aria-hidden />
          {item}
        </li>
      ))}
    </ul>
  );
}

export function InfoRow({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div className="grid grid-cols-[180px_1fr] gap-2 text-sm">
      <span className="text-slate-500">{label}</span>
      <span className="break-words">{children}</span>
    </div>
  );
}

/** The question before a list's switch or delete: "¿Estás seguro de que quieres desactivar el servicio Corte?". */
export function RecordConfirmDialog({ what, name, isEnabled, action, running, onClose, onConfirm }: { what: 'recurso reservable' | 'servicio'; name: string; isEnabled: boolean; action: 'toggle' | 'remove'; running: boolean; onClose: () => void; onConfirm: () => void }) {
  const verb = action === 'remove' ? 'eliminar' : isEnabled ? 'desactivar' : 'activar';
  const label = `${verb.charAt(0).toUpperCase()}${verb.slice(1)} ${what}`;
  return (
    <ConfirmDialog
      open
      onOpenChange={(open) => !open && !running && onClose()}
      title={label}
      description={`¿Estás seguro de que quieres ${verb} el ${what} ${name}?`}
      confirmText={label}
      confirmVariant={action === 'remove' ? 'destructive' : 'default'}
      loading={running}
      onConfirm={onConfirm}
    />
  );
}

/** A master-data list's faces: loading, its failure, empty (with or without filters), or its rows. */
export function ListFaces({ loading, failed, failure, count, filtered, icon, empty, noMatch, children }: { loading: boolean; failed: boolean; failure: string; count: number; filtered: boolean; icon: ReactNode; empty: { title: string; text: string; action?: ReactNode }; noMatch: { title: string; text: string }; children: ReactNode }) {
  if (loading) return <SpinnerBox />;
  if (failed) return <MessageAlert message={failure} />;
  if (count === 0) return filtered ? <EmptyState icon={icon} title={noMatch.title} text={noMatch.text} /> : <EmptyState icon={icon} title={empty.title} text={empty.text} action={empty.action} />;
  return <div className="rounded-lg border border-slate-200 bg-white dark:border-slate-800 dark:bg-slate-950">{children}</div>;
}
