// How reservations are drawn in the calendar: one colour per service in the
// order the services first appear, and the title "{service} — {resource}".

export const serviceColours = ['#6366f1', '#8b5cf6', '#ec4899', '#f43f5e', '#f97316', '#eab308', '#22c55e', '#14b8a6', '#06b6d4', '#3b82f6'] as const;

/** Each service id's colour, cycling through the ten. */
export function colourByService(serviceIds: readonly string[]): Map<string, string> {
  const colours = new Map<string, string>();
  for (const id of serviceIds) if (!colours.has(id)) colours.set(id, serviceColours[colours.size % serviceColours.length]);
  return colours;
}

export function reservationTitle(serviceName: string | undefined, resourceName: string | undefined): string {
  const service = serviceName ?? '';
  return resourceName ? `${service} — ${resourceName}` : service;
}
