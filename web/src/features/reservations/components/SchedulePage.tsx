// "/reservas/recursos/:reservableId/horarios": a resource's weekly opening
// slots by day, Monday first, each added, edited or deleted in place.

import { formatNumber } from '@/lib/format/numbers';
import { useQueryClient } from '@tanstack/react-query';
import { CalendarClock, Pencil, Plus, Trash2 } from 'lucide-react';
import { useState } from 'react';
import { useNavigate, useParams } from 'react-router';
import { scheduleDayNames, slotsByDay } from '@/domain/reservations/weekly-hours';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { queryKeys } from '@/lib/query-keys';
import { useAvailabilitySlots, useReservableItems, reservableName } from '@/services/reservations/reservables';
import type { AvailabilitySlot } from '@/domain/reservations/availability-slot';
import { saveReservationRecord } from '@/services/reservations/reservation-writes';
import { MessageAlert } from '@/ui/alert';
import { Badge } from '@/ui/badge';
import { Button, LoadingButton } from '@/ui/button';
import { Breadcrumbs, DialogFooter, Modal, PageHeader } from '@/ui/dialogs';
import { EmptyState } from '@/ui/empty-state';
import { SpinnerBox } from '@/ui/feedback';
import { SelectField } from '@/ui/fields';
import { DateField } from '@/ui/form-pieces/DateField';
import { TimePicker } from '@/ui/form-pieces/TimePicker';
import { Input } from '@/ui/input';
import { SwitchRow } from '@/ui/switch';
import { toast } from '@/lib/toast/toast-queue';
import { codeText } from '@/lib/errors/error-text';
import { failureLine } from '@/lib/errors/failure-sentence';
import { useRowDelete } from '../hooks/use-reservation-calls';
import { slotBody, slotProblem, type SlotValues } from '../logic/reservation-bodies';
import { destinations } from '@/lib/destinations';

const emptySlot: SlotValues = { dayOfWeek: '', startTime: '', endTime: '', maxConcurrent: '1', effectiveFrom: '', effectiveTo: '', isEnabled: true };

function valuesOf(slot: AvailabilitySlot): SlotValues {
  return {
    dayOfWeek: String(slot.dayOfWeek),
    startTime: slot.startTime,
    endTime: slot.endTime,
    maxConcurrent: String(slot.maxConcurrent ?? 1),
    effectiveFrom: slot.effectiveFrom ?? '',
    effectiveTo: slot.effectiveTo ?? '',
    isEnabled: slot.isEnabled,
  };
}

/** The resource a page of its own is about, from the list (already read) or read by id. */
export function useResourceOf(reservableId: string) {
  const list = useReservableItems({ uniqueQuery: ['resource-pages'], hasPagination: false });
  return { resource: list.items.find((item) => item.id === reservableId), loading: list.query.isLoading };
}

export const resourcePageCrumbs = (reservableId: string, name: string, last: string, path: string) => [
  { name: 'Home', path: '/' },
  { name: 'Recursos', path: destinations.reservasRecursos.href() },
  { name, path: `${destinations.reservasRecursos.href()}?reservableId=${encodeURIComponent(reservableId)}` },
  { name: last, path },
];

type Dialog = { slot?: AvailabilitySlot; day?: number } | null;

export function SchedulePage() {
  const { reservableId = '' } = useParams();
  const { resource } = useResourceOf(reservableId);
  const slots = useAvailabilitySlots({ reservableItemId: reservableId });
  const [dialog, setDialog] = useState<Dialog>(null);
  const name = resource ? reservableName(resource) : 'Recurso';

  const { deleting, remove } = useRowDelete('slots', queryKeys.availabilitySlots, 'Slot de disponibilidad eliminado correctamente');

  return (
    <div className="p-6">
      <Breadcrumbs items={resourcePageCrumbs(reservableId, name, 'Horarios', destinations.reservasRecursosHorarios.href({ reservableId }))} />
      <PageHeader
        title="Horarios del recurso"
        subtitle={resource ? reservableName(resource) : undefined}
        actions={
          <Button onClick={() => setDialog({})}>
            <Plus className="h-4 w-4" aria-hidden /> Agregar franja horaria
          </Button>
        }
      />
      {slots.query.isLoading ? (
        <SpinnerBox />
      ) : slots.query.isError ? (
        <MessageAlert message="Ocurrio un error al traer los horarios. Por favor, intente mas tarde." />
      ) : slots.items.length === 0 ? (
        <EmptyState
          icon={<CalendarClock className="h-10 w-10" aria-hidden />}
          title="No hay franjas horarias"
          text="Agrega franjas horarias para definir la disponibilidad del recurso."
          action={<Button onClick={() => setDialog({})}>Agregar franja horaria</Button>}
        />
      ) : (
        <div className="grid gap-3 lg:grid-cols-2">
          {slotsByDay(slots.items).map((day) => (
            <section key={day.dayOfWeek} className="rounded-lg border border-slate-200 bg-white p-4 dark:border-slate-800 dark:bg-slate-950" data-testid={`day-${day.dayOfWeek}`}>
              <div className="mb-2 flex items-center justify-between gap-2">
                <h2 className="font-semibold">{day.name}</h2>
                <Button size="sm" variant="ghost" onClick={() => setDialog({ day: day.dayOfWeek })}>
                  <Plus className="h-4 w-4" aria-hidden /> Agregar franja horaria
                </Button>
              </div>
              {day.slots.length === 0 ? (
                <p className="text-sm text-slate-500">Sin franjas horarias configuradas</p>
              ) : (
                <ul className="grid gap-2">
                  {day.slots.map((slot) => (
                    <li key={slot.id} className="flex flex-wrap items-center justify-between gap-2 rounded-md bg-slate-50 px-3 py-2 text-sm dark:bg-slate-900">
                      <span className="flex flex-wrap items-center gap-2">
                        <span className="font-medium tabular-nums">{`${slot.startTime} - ${slot.endTime}`}</span>
                        <span className="text-slate-500">{`(Cap: ${formatNumber(slot.maxConcurrent ?? 1)})`}</span>
                        {(slot.effectiveFrom || slot.effectiveTo) && (
                          <span className="text-slate-500">{[slot.effectiveFrom && `Desde: ${slot.effectiveFrom}`, slot.effectiveTo && `Hasta: ${slot.effectiveTo}`].filter(Boolean).join(' | ')}</span>
                        )}
                        {!slot.isEnabled && <Badge variant="secondary">Deshabilitado</Badge>}
                      </span>
                      <span className="flex gap-1">
                        <Button size="icon" variant="ghost" aria-label="Editar franja horaria" onClick={() => setDialog({ slot })}>
                          <Pencil className="h-4 w-4" />
                        </Button>
                        <LoadingButton size="icon" variant="ghost" aria-label="Eliminar franja horaria" loading={deleting === slot.id} disabled={deleting !== null} onClick={() => void remove(slot.id)}>
                          <Trash2 className="h-4 w-4" />
                        </LoadingButton>
                      </span>
                    </li>
                  ))}
                </ul>
              )}
            </section>
          ))}
        </div>
      )}
      {dialog && <SlotDialog reservableId={reservableId} slot={dialog.slot} day={dialog.day} onClose={() => setDialog(null)} />}
    </div>
  );
}

function SlotDialog({ reservableId, slot, day, onClose }: { reservableId: string; slot?: AvailabilitySlot; day?: number; onClose: () => void }) {
  const navigate = useNavigate();
  const queryClient = useQueryClient();
  const [values, setValues] = useState<SlotValues>(() => (slot ? valuesOf(slot) : { ...emptySlot, dayOfWeek: day === undefined ? '' : String(day) }));
  const [saving, setSaving] = useState(false);
  const set = <K extends keyof SlotValues>(key: K, value: SlotValues[K]) => setValues((current) => ({ ...current, [key]: value }));

  const save = useSingleFlight(async () => {
    const problem = slotProblem(values);
    if (problem) {
      toast({ title: 'Error', description: problem, variant: 'destructive', duration: 5000 });
      return;
    }
    setSaving(true);
    try {
      const body = slotBody(reservableId, values);
      await saveReservationRecord('slots', slot?.id, body, navigate);
      await queryClient.invalidateQueries({ queryKey: [queryKeys.availabilitySlots] });
      toast(slot ? { title: 'Franja horaria actualizada', description: 'La franja horaria se actualizo correctamente', variant: 'success', duration: 3000 } : { title: 'Franja horaria creada', description: 'La franja horaria se creo correctamente', variant: 'success', duration: 3000 });
      onClose();
    } catch (error) {
      toast({ title: 'Error', description: failureLine('Ocurrio un error al guardar la franja horaria', codeText(error), ''), variant: 'destructive', duration: 5000 });
    } finally {
      setSaving(false);
    }
  });

  return (
    <Modal open onOpenChange={(open) => !open && !saving && onClose()} title={slot ? 'Editar franja horaria' : 'Agregar franja horaria'}>
      <div className="grid w-[min(460px,90vw)] gap-4">
        <SelectField id="slot-day" label="Dia de la semana" options={scheduleDayNames.map((name, index) => ({ value: String(index), label: name }))} value={values.dayOfWeek} onChange={(value) => set('dayOfWeek', value)} />
        <div className="flex flex-wrap gap-4">
          <TimePicker id="slot-start" label="Hora de inicio" value={values.startTime} onChange={(value) => set('startTime', value)} />
          <TimePicker id="slot-end" label="Hora de fin" value={values.endTime} onChange={(value) => set('endTime', value)} />
        </div>
        <Input
          squared
          id="slot-capacity"
          type="number"
          min={1}
          label="Capacidad maxima"
          value={values.maxConcurrent}
          onChange={(event) => {
            // A value below 1 is not taken; an empty field is sent as 1.
            const typed = event.target.value;
            if (typed === '' || Number(typed) >= 1) set('maxConcurrent', typed);
          }}
        />
        <div className="grid gap-3 sm:grid-cols-2">
          <DateField label="Vigente desde (opcional)" placeholder="Vigente desde (opcional)" value={values.effectiveFrom} max={values.effectiveTo || undefined} onChange={(value) => set('effectiveFrom', value)} />
          <DateField label="Vigente hasta (opcional)" placeholder="Vigente hasta (opcional)" value={values.effectiveTo} min={values.effectiveFrom || undefined} onChange={(value) => set('effectiveTo', value)} />
        </div>
        {slot && <SwitchRow id="slot-enabled" label="Habilitado" checked={values.isEnabled} onCheckedChange={(checked) => set('isEnabled', checked)} />}
        <DialogFooter>
          <Button variant="outline" onClick={onClose} disabled={saving}>
            Cancelar
          </Button>
          <LoadingButton loading={saving} onClick={() => void save()}>
            {slot ? 'Guardar cambios' : 'Agregar'}
          </LoadingButton>
        </DialogFooter>
      </div>
    </Modal>
  );
}
