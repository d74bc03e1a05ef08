// "Horarios Disponibles" of a bookable employee: its resource's enabled weekly
// slots, Monday first and Sunday last.

import type { AvailabilitySlot } from '@/services/reservations/reservables';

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
