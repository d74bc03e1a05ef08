// How the client step names the chosen client.

import { fullName } from '@/services/people/buyer';

/** "Cliente Mostrador" for the walk-in client, else the client's name; with avatar initials. */
export function clientBadge(client: { name?: string | null; lastName?: string | null; isDefault?: boolean } | undefined): { title: string; initials: string } | null {
  if (!client || (!client.name && !client.isDefault)) return null;
  const title = client.isDefault ? 'Cliente Mostrador' : fullName({ name: client.name ?? '', lastName: client.lastName ?? null });
  const initials = title
    .split(/\s+/)
    .filter(Boolean)
    .slice(0, 2)
    .map((word) => word[0]!.toUpperCase())
    .join('');
  return { title, initials };
}
