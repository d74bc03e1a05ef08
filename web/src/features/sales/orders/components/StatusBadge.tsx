import type { BadgeVariant } from '@/lib/enums';
import { Badge } from '@/ui/badge';

/** A status as its badge; an unknown value is shown as it comes. */
export function StatusBadge({ badges, value }: { badges: Readonly<Record<string, { label: string; variant: BadgeVariant }>>; value: string | null | undefined }) {
  const badge = value ? badges[value] : undefined;
  return <Badge variant={badge?.variant ?? 'secondary'}>{badge?.label ?? value ?? '---'}</Badge>;
}
