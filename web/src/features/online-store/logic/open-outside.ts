// Store addresses open in the system browser, never in a window of the
// program (which would hold the bridge), and only over https.

import { open } from '@/platform/shell';

export async function openInBrowser(address: string): Promise<void> {
  const url = new URL(address);
  if (url.protocol !== 'https:') throw new Error('Solo se abren direcciones https');
  await open(url.toString());
}
