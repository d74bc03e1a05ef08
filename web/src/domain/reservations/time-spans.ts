// Times of day as the reservation screens hold them: "HH:MM" texts, which
// compare in clock order as plain texts.

export type FreeSlot = { start: string; end: string; availableCapacity: number; maxCapacity: number };

/** A free slot as the service answers it: start/end or startTime/endTime. Null when it has neither. */
export function readFreeSlot(raw: unknown): FreeSlot | null {
  if (!raw || typeof raw !== 'object') return null;
  const entry = raw as Record<string, unknown>;
  const start = entry.start ?? entry.startTime;
  const end = entry.end ?? entry.endTime;
  if (typeof start !== 'string' || typeof end !== 'string') return null;
  const number = (value: unknown, fallback: number) => (typeof value === 'number' && Number.isFinite(value) ? value : fallback);
  return { start, end, availableCapacity: number(entry.availableCapacity, 0), maxCapacity: number(entry.maxCapacity, 1) };
}

export const endAfterStartError = 'La hora de fin debe ser posterior a la hora de inicio.';
export const startBeforeEndError = 'La hora de inicio debe ser anterior a la hora de fin';
export const overlapWarning = 'El horario seleccionado se solapa con un turno ocupado.';

/** What is wrong with a typed span; null when its end comes after its start. */
export function spanProblem(start: string, end: string): string | null {
  return start && end && end <= start ? endAfterStartError : null;
}

/** A custom span that runs into a full slot (it warns, it does not block). */
export function overlapsFullSlot(slots: readonly FreeSlot[], start: string, end: string): boolean {
  return slots.some((slot) => slot.availableCapacity === 0 && start < slot.end && end > slot.start);
}

/** "HH:MM" of a moment's local time. */
export function clockText(date: Date): string {
  return `${String(date.getHours()).padStart(2, '0')}:${String(date.getMinutes()).padStart(2, '0')}`;
}

/** The day at the given "HH:MM", local time. */
export function atClock(day: Date, time: string): Date {
  const [hours, minutes] = time.split(':').map(Number);
  return new Date(day.getFullYear(), day.getMonth(), day.getDate(), hours ?? 0, minutes ?? 0, 0, 0);
}
