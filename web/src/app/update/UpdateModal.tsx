import type { Update } from '@/platform/updater';

// Placeholder until the update notice lands.
export function UpdateModal(_props: { update: Update }) {
  return null;
}
