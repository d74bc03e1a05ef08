// Waiting on the page and finding its toasts.

import { By } from 'selenium-webdriver';

/** Polls `check` until it answers something truthy, and answers that. */
export async function waitFor(check, timeoutMs, what) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

/** The innermost element whose text holds `text` (a toast's title or description). */
export const toastWith = (text) =>
  By.xpath(`//*[contains(normalize-space(.), ${JSON.stringify(text)}) and not(*[contains(normalize-space(.), ${JSON.stringify(text)})])]`);
