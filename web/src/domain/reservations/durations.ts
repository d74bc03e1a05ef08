// A service's duration in minutes: typed as hours and minutes, shown as
// "45 min." or "1 hs. 30 min.".

export const defaultServiceMinutes = 30;

const wholeMinutes = (value: unknown): number => {
  const number = typeof value === 'number' ? value : Number.parseInt(String(value ?? ''), 10);
  return Number.isFinite(number) ? Math.trunc(number) : 0;
};

/** hours × 60 + minutes; 30 when that is zero, empty or negative. */
export function serviceMinutes(hours: unknown, minutes: unknown): number {
  const total = wholeMinutes(hours) * 60 + wholeMinutes(minutes);
  return total > 0 ? total : defaultServiceMinutes;
}

export function minutesToParts(total: unknown): { hours: number; minutes: number } {
  const value = Math.max(0, wholeMinutes(total));
  return { hours: Math.floor(value / 60), minutes: value % 60 };
}

export function durationText(total: unknown): string {
  const { hours, minutes } = minutesToParts(total);
  return hours === 0 ? `${minutes} min.` : `${hours} hs. ${minutes} min.`;
}
