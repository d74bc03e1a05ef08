// Waiting on the page and finding its toasts.

import { By } from 'selenium-webdriver';

// How long a wait for the window to start or a screen to settle may take: a
// 2-core machine with a busy neighbour takes seconds for what takes a moment
// here. A wait ends as soon as what it waits for is there, so a long bound
// costs a passing test nothing.
export const windowWaitMs = 30000;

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

// What a control can be while the page is still getting to it: not there
// yet (the screen still loading), replaced by a re-render, or covered by a
// closing dialog.
const notReadyYet = new Set(['NoSuchElementError', 'StaleElementReferenceError', 'ElementNotInteractableError', 'ElementClickInterceptedError']);

/** Clicks `locator` once it is there and takes clicks: a control under a closing dialog takes them only once the dialog is gone. */
export function clickWhenReady(driver, locator, timeoutMs = windowWaitMs) {
  return waitFor(async () => {
    try {
      await driver.findElement(locator).click();
      return true;
    } catch (error) {
      if (!notReadyYet.has(error.name)) throw error;
      return false;
    }
  }, timeoutMs, `${locator} to take the click`);
}

/** Closes every open toast and waits until they are gone: they lie over the top of the page. */
export async function closeToasts(driver) {
  await driver.executeScript('document.querySelectorAll(\'[data-variant] [aria-label="Cerrar"]\').forEach((close) => close.click())');
  await waitFor(async () => (await driver.findElements(By.css('[data-variant][data-state="open"] [aria-label="Cerrar"]'))).length === 0, 5000, 'the toasts to close');
}

