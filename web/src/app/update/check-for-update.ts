// Asks the program's update channel for a newer release. A check that fails
// (no network, channel down) is the same as no update: the user keeps working.
import { check, type Update } from '@/platform/updater';

/** The newer release to install, or null. */
export async function checkForUpdate(): Promise<Update | null> {
  try {
    const update = await check();
    return update?.version ? update : null;
  } catch {
    return null;
  }
}
