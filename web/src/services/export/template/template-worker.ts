// Builds the template away from the page's thread: hashing the reference
// sheet's password (SHA-512, 100 000 spins) takes seconds in the browser.
import { generateTemplate } from './generate-template';
import type { TemplateCatalog } from './catalog';

self.onmessage = async (event: MessageEvent<TemplateCatalog>) => {
  try {
    const bytes = await generateTemplate(event.data);
    (self as unknown as Worker).postMessage({ ok: true, bytes }, [bytes.buffer]);
  } catch (error) {
    (self as unknown as Worker).postMessage({ ok: false, error: error instanceof Error ? error.message : String(error) });
  }
};
