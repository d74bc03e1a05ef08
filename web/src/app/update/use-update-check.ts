import { useEffect, useState } from 'react';
import type { Update } from '@/platform/updater';
import { checkForUpdate } from './check-for-update';

/** Checks for an update once, when mounted; the guard shows `UpdateModal` for what this answers. */
export function useUpdateCheck(): Update | null {
  const [update, setUpdate] = useState<Update | null>(null);
  useEffect(() => {
    let mounted = true;
    void checkForUpdate().then((found) => {
      if (mounted) setUpdate(found);
    });
    return () => {
      mounted = false;
    };
  }, []);
  return update;
}
