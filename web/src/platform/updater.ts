// Updates from the program's update channel. The program checks the channel,
// downloads the package, verifies its signature and replaces itself; the page
// only asks and shows.

import { invoke } from './bridge';
import { listen } from './events';

export type DownloadEvent =
  | { event: 'Started'; data: { contentLength: number | null } }
  | { event: 'Progress'; data: { chunkLength: number } }
  | { event: 'Finished'; data: Record<string, never> };

export type Update = {
  version: string;
  currentVersion: string;
  body: string | null;
  date: string | null;
  downloadAndInstall(onEvent?: (event: DownloadEvent) => void): Promise<void>;
};

type CheckAnswer = { version: string; currentVersion: string; body: string | null; date: string | null };

export const downloadProgressEvent = 'updater-download-progress';

async function downloadAndInstall(onEvent?: (event: DownloadEvent) => void): Promise<void> {
  const unlisten = onEvent
    ? await listen<DownloadEvent>(downloadProgressEvent, ({ payload }) => onEvent(payload))
    : undefined;
  try {
    await invoke('plugin:updater|download_and_install');
  } finally {
    unlisten?.();
  }
}

/** The newer release the channel offers, or null when this is the latest. */
export async function check(): Promise<Update | null> {
  const answer = await invoke<CheckAnswer | null>('plugin:updater|check');
  if (!answer) return null;
  return { ...answer, downloadAndInstall };
}
