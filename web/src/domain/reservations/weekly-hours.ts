// A resource's weekly hours: "Horarios Disponibles" (its enabled slots per
// day, Monday first and Sunday last) and the schedule page's day sections.

import type { AvailabilitySlot } from './availability-slot';

const days: ReadonlyArray<readonly [dayOfWeek: number, name: string]> = [
  [1, 'Lunes'],
  [2, 'Martes'],
  [3, 'Miércoles'],
  [4, 'Jueves'],
  [5, 'Viernes'],
  [6, 'Sábado'],
  [0, 'Domingo'],
];

export type DayHours = { day: string; hours: string };

export function weeklyHours(slots: readonly AvailabilitySlot[]): DayHours[] {
  return days.map(([dayOfWeek, day]) => {
    const open = slots
      .filter((slot) => slot.isEnabled && slot.dayOfWeek === dayOfWeek)
      .sort((a, b) => a.startTime.localeCompare(b.startTime))
      .map((slot) => `${slot.startTime} - ${slot.endTime}`);
    return { day, hours: open.length > 0 ? open.join(', ') : 'Cerrado' };
  });
}

/** The schedule page's day names (written without accents there), by dayOfWeek. */
export const scheduleDayNames = ['Domingo', 'Lunes', 'Martes', 'Miercoles', 'Jueves', 'Viernes', 'Sabado'] as const;

/** The days Monday first, each with its slots by start time. */
export function slotsByDay<S extends Pick<AvailabilitySlot, 'dayOfWeek' | 'startTime'>>(slots: readonly S[]): { dayOfWeek: number; name: string; slots: S[] }[] {
  return days.map(([dayOfWeek]) => ({
    dayOfWeek,
    name: scheduleDayNames[dayOfWeek],
    slots: slots.filter((slot) => slot.dayOfWeek === dayOfWeek).sort((a, b) => a.startTime.localeCompare(b.startTime)),
  }));
}
