// A time picker's "HH:MM": picking the hour keeps the minutes and picking the
// minutes keeps the hour ("00" for the part not chosen yet).

export const pickerHours = Array.from({ length: 24 }, (_, hour) => String(hour).padStart(2, '0'));
export const pickerMinutes = Array.from({ length: 12 }, (_, step) => String(step * 5).padStart(2, '0'));

export function timeParts(value: string | null | undefined): { hour?: string; minute?: string } {
  const match = /^(\d{2}):(\d{2})$/.exec(value ?? '');
  return match ? { hour: match[1], minute: match[2] } : {};
}

export function withHour(value: string | null | undefined, hour: string): string {
  return `${hour}:${timeParts(value).minute ?? '00'}`;
}

export function withMinute(value: string | null | undefined, minute: string): string {
  return `${timeParts(value).hour ?? '00'}:${minute}`;
}
