import type { Update } from '@/platform/updater';

// Placeholder until the update check lands: the guard shows `UpdateModal` for
// the update this answers.
export function useUpdateCheck(): Update | null {
  return null;
}
