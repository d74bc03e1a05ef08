// "/reservas/recursos/:reservableId/excepciones": days a resource is closed
// ("Bloqueado") or open at other hours ("Modificado").

import { useQueryClient } from '@tanstack/react-query';
import { CalendarX, Plus, Trash2 } from 'lucide-react';
import { useState } from 'react';
import { useNavigate, useParams } from 'react-router';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { queryKeys } from '@/lib/query-keys';
import { reservableName, useAvailabilityExceptions, type AvailabilityException } from '@/services/reservations/reservables';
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
import { toast } from '@/lib/toast/toast-queue';
import { codeText } from '@/lib/errors/error-text';
import { failureLine } from '@/lib/errors/failure-sentence';
import { useRowDelete } from '../hooks/use-reservation-calls';
import { exceptionBody, exceptionProblem, exceptionReady, type ExceptionValues } from '../logic/reservation-bodies';
import { exceptionDayText } from '../logic/reservation-links';
import { resourcePageCrumbs, useResourceOf } from './SchedulePage';
import { destinations } from '@/lib/destinations';

const emptyException: ExceptionValues = { date: '', type: 'blocked', startTime: '', endTime: '', maxConcurrent: '', reason: '' };

function valuesOf(entry: AvailabilityException): ExceptionValues {
  return {
    date: entry.date,
    type: entry.type === 'modified' ? 'modified' : 'blocked',
    startTime: entry.startTime ?? '',
    endTime: entry.endTime ?? '',
    maxConcurrent: entry.maxConcurrent ? String(entry.maxConcurrent) : '',
    reason: entry.reason ?? '',
  };
}

export function ExceptionsPage() {
  const { reservableId = '' } = useParams();
  const { resource } = useResourceOf(reservableId);
  const list = useAvailabilityExceptions({ reservableItemId: reservableId });
  const [dialog, setDialog] = useState<{ entry?: AvailabilityException } | null>(null);
  const name = resource ? reservableName(resource) : 'Recurso';

  const { deleting, remove } = useRowDelete('exceptions', queryKeys.availabilityExceptions, 'Excepción de disponibilidad eliminada correctamente');

  return (
    <div className="p-6">
      <Breadcrumbs items={resourcePageCrumbs(reservableId, name, 'Excepciones', destinations.reservasRecursosExcepciones.href({ reservableId }))} />
      <PageHeader
        title="Excepciones de disponibilidad"
        subtitle={resource ? reservableName(resource) : undefined}
        actions={
          <Button onClick={() => setDialog({})}>
            <Plus className="h-4 w-4" aria-hidden /> Agregar excepcion
          </Button>
        }
      />
      {list.query.isLoading ? (
        <SpinnerBox />
      ) : list.query.isError ? (
        <MessageAlert message="Ocurrio un error al traer las excepciones de disponibilidad. Por favor, intente mas tarde." />
      ) : list.items.length === 0 ? (
        <EmptyState
          icon={<CalendarX className="h-10 w-10" aria-hidden />}
          title="No hay excepciones de disponibilidad"
          text="Agrega excepciones para bloquear dias o modificar horarios especificos de este recurso."
          action={<Button onClick={() => setDialog({})}>Agregar excepcion</Button>}
        />
      ) : (
        <ul className="grid gap-2">
          {list.items.map((entry) => (
            <li key={entry.id} className="flex items-center justify-between gap-3 rounded-lg border border-slate-200 bg-white px-4 py-3 dark:border-slate-800 dark:bg-slate-950">
              <button type="button" className="grid flex-1 gap-1 text-left text-sm" onClick={() => setDialog({ entry })}>
                <span className="flex flex-wrap items-center gap-2">
                  <span className="font-medium">{exceptionDayText(entry.date)}</span>
                  <Badge variant={entry.type === 'modified' ? 'warning' : 'destructive'}>{entry.type === 'modified' ? 'Modificado' : 'Bloqueado'}</Badge>
                </span>
                {entry.type === 'modified' && (
                  <span className="text-slate-600 dark:text-slate-300">
                    {`${entry.startTime ?? ''} - ${entry.endTime ?? ''}`}
                    {entry.maxConcurrent ? ` · Max. concurrentes: ${entry.maxConcurrent}` : ''}
                  </span>
                )}
                {entry.reason && <span className="text-slate-500">{`Motivo: ${entry.reason}`}</span>}
              </button>
              <LoadingButton size="icon" variant="ghost" aria-label="Eliminar excepcion" loading={deleting === entry.id} disabled={deleting !== null} onClick={() => void remove(entry.id)}>
                <Trash2 className="h-4 w-4" />
              </LoadingButton>
            </li>
          ))}
        </ul>
      )}
      {dialog && <ExceptionDialog reservableId={reservableId} entry={dialog.entry} onClose={() => setDialog(null)} />}
    </div>
  );
}

function ExceptionDialog({ reservableId, entry, onClose }: { reservableId: string; entry?: AvailabilityException; onClose: () => void }) {
  const navigate = useNavigate();
  const queryClient = useQueryClient();
  const [values, setValues] = useState<ExceptionValues>(() => (entry ? valuesOf(entry) : emptyException));
  const [saving, setSaving] = useState(false);
  const set = <K extends keyof ExceptionValues>(key: K, value: ExceptionValues[K]) => setValues((current) => ({ ...current, [key]: value }));
  const problem = exceptionProblem(values);
  const action = entry ? 'actualizar' : 'crear';

  const save = useSingleFlight(async () => {
    if (!exceptionReady(values) || problem) return;
    setSaving(true);
    try {
      const body = exceptionBody(reservableId, values);
      await saveReservationRecord('exceptions', entry?.id, body, navigate);
      await queryClient.invalidateQueries({ queryKey: [queryKeys.availabilityExceptions] });
      toast(entry ? { title: 'Excepcion actualizada', description: 'La excepcion de disponibilidad fue actualizada correctamente.', variant: 'success', duration: 5000 } : { title: 'Excepcion creada', description: 'La excepcion de disponibilidad fue creada correctamente.', variant: 'success', duration: 5000 });
      onClose();
    } catch (error) {
      toast({ title: 'Error', description: failureLine(`Ocurrio un error al ${action} la excepcion de disponibilidad.`, codeText(error), ''), variant: 'destructive', duration: 5000 });
    } finally {
      setSaving(false);
    }
  });

  return (
    <Modal open onOpenChange={(open) => !open && !saving && onClose()} title={entry ? 'Editar excepcion de disponibilidad' : 'Agregar excepcion de disponibilidad'}>
      <div className="grid w-[min(460px,90vw)] gap-4">
        <DateField label="Fecha" placeholder="Fecha" value={values.date} onChange={(value) => set('date', value)} />
        <SelectField
          id="exception-type"
          label="Tipo"
          options={[
            { value: 'blocked', label: 'Bloqueado' },
            { value: 'modified', label: 'Modificado' },
          ]}
          value={values.type}
          onChange={(value) => set('type', value === 'modified' ? 'modified' : 'blocked')}
        />
        {values.type === 'modified' && (
          <>
            <div className="flex flex-wrap gap-4">
              <TimePicker id="exception-start" label="Hora inicio" value={values.startTime} onChange={(value) => set('startTime', value)} />
              <TimePicker id="exception-end" label="Hora fin" value={values.endTime} onChange={(value) => set('endTime', value)} />
            </div>
            {problem && <p className="text-sm text-red-600">{problem}</p>}
            <Input squared id="exception-capacity" type="number" min={1} label="Maximo concurrentes" placeholder="Sin limite" value={values.maxConcurrent} onChange={(event) => set('maxConcurrent', event.target.value)} />
          </>
        )}
        <Input squared id="exception-reason" label="Motivo" placeholder="Ej: Feriado, Capacitacion..." value={values.reason} onChange={(event) => set('reason', event.target.value)} />
        <DialogFooter>
          <Button variant="outline" onClick={onClose} disabled={saving}>
            Cancelar
          </Button>
          <LoadingButton loading={saving} disabled={!exceptionReady(values) || problem !== null} onClick={() => void save()}>
            {entry ? 'Guardar cambios' : 'Agregar excepcion'}
          </LoadingButton>
        </DialogFooter>
      </div>
    </Modal>
  );
}
