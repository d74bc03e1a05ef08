// One resource of the chosen service on the chosen day: its free slots to pick
// from, or a typed span ("Duración personalizada") with the slots as reference.

import { overlapsFullSlot, overlapWarning, spanProblem } from '@/domain/reservations/time-spans';
import { formatMoney, readAmount } from '@/lib/format/money';
import { reservableName, useAvailableSlots, type ReservableItem, type ReservationService } from '@/services/reservations/reservables';
import { MessageAlert } from '@/ui/alert';
import { Button } from '@/ui/button';
import { SpinnerBox } from '@/ui/feedback';
import { TimePicker } from '@/ui/form-pieces/TimePicker';
import { Switch } from '@/ui/switch';
import { noChoice, type Choice } from '../../logic/reservation-choice';
import { SlotButton } from './SlotButton';

export function ResourceCard({ resource, service, day, choice, custom, onCustom, onChoose }: { resource: ReservableItem; service: ReservationService; day: string; choice: Choice; custom: boolean; onCustom: (on: boolean) => void; onChoose: (choice: Choice) => void }) {
  const slots = useAvailableSlots(service.id, resource.id, day);
  const free = slots.data ?? [];
  const mine = choice.reservableId === resource.id;
  const price = readAmount(service.price);
  const setTime = (key: 'startTime' | 'endTime', value: string) => onChoose({ ...(mine ? choice : { ...noChoice, startTime: choice.startTime, endTime: choice.endTime }), reservableId: resource.id, fromSlot: false, [key]: value });
  const typedSpan = mine && !choice.fromSlot && choice.startTime && choice.endTime;
  const spanError = typedSpan ? spanProblem(choice.startTime, choice.endTime) : null;
  const warns = typedSpan && !spanError && overlapsFullSlot(free, choice.startTime, choice.endTime);
  return (
    <div className="grid gap-3 rounded-lg border border-slate-200 p-4 dark:border-slate-800" data-testid={`resource-card-${resource.id}`}>
      <div className="flex flex-wrap items-center justify-between gap-2">
        <div>
          <p className="font-semibold">{reservableName(resource)}</p>
          {price > 0 && <p className="text-sm text-slate-500">{formatMoney(price)}</p>}
        </div>
        <label className="flex items-center gap-2 text-sm">
          <Switch checked={custom} onCheckedChange={(on) => onCustom(on)} aria-label={`Duración personalizada de ${reservableName(resource)}`} />
          Duración personalizada
        </label>
      </div>
      {slots.isLoading ? (
        <SpinnerBox />
      ) : slots.isError ? (
        <MessageAlert message="Ocurrió un error al traer los horarios. Por favor, intente más tarde." />
      ) : custom ? (
        <div className="grid gap-3">
          <p className="text-sm font-medium">Seleccioná el horario de inicio y fin</p>
          <div className="flex flex-wrap items-end gap-4">
            <TimePicker id={`start-${resource.id}`} label="Inicio" value={mine || !choice.reservableId ? choice.startTime : ''} onChange={(value) => setTime('startTime', value)} />
            <TimePicker id={`end-${resource.id}`} label="Fin" value={mine || !choice.reservableId ? choice.endTime : ''} onChange={(value) => setTime('endTime', value)} />
            {mine && (
              <Button type="button" variant="ghost" size="sm" onClick={() => onChoose(noChoice)}>
                Deseleccionar recurso
              </Button>
            )}
          </div>
          {spanError && <p className="text-sm text-red-600">{spanError}</p>}
          {warns && <p className="text-sm text-amber-600">{overlapWarning}</p>}
          {free.length > 0 && (
            <div className="grid gap-2">
              <span className="text-xs text-slate-500">Horarios disponibles de referencia:</span>
              <div className="grid grid-cols-[repeat(auto-fill,minmax(110px,1fr))] gap-2">
                {free.map((slot) => (
                  <SlotButton key={slot.start} slot={slot} selected={false} disabled />
                ))}
              </div>
            </div>
          )}
        </div>
      ) : free.length === 0 ? (
        <p className="text-sm text-slate-500">No hay horarios disponibles para este recurso en la fecha seleccionada.</p>
      ) : (
        <div className="grid grid-cols-[repeat(auto-fill,minmax(110px,1fr))] gap-2">
          {free.map((slot) => {
            const selected = mine && choice.fromSlot && choice.startTime === slot.start && choice.endTime === slot.end;
            return <SlotButton key={slot.start} slot={slot} selected={selected} onClick={() => onChoose(selected ? noChoice : { reservableId: resource.id, startTime: slot.start, endTime: slot.end, fromSlot: true })} />;
          })}
        </div>
      )}
    </div>
  );
}
