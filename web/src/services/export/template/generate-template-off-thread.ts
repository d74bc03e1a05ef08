// The template built in a worker, so the page keeps repainting (the spinner
// turns) while the password hash runs. Where no worker can be started the
// template is built on the page's thread: slower to the eye, same file.
import { generateTemplate } from './generate-template';
import type { TemplateCatalog } from './catalog';

type WorkerAnswer = { ok: true; bytes: Uint8Array } | { ok: false; error: string };

function inWorker(catalog: TemplateCatalog): Promise<Uint8Array> | null {
  if (typeof Worker === 'undefined') return null;
  let worker: Worker;
  try {
    worker = new Worker(new URL('./template-worker.ts', import.meta.url), { type: 'module' });
  } catch {
    return null;
  }
  return new Promise<Uint8Array>((resolve, reject) => {
    worker.onmessage = (event: MessageEvent<WorkerAnswer>) => {
      worker.terminate();
      if (event.data.ok) resolve(event.data.bytes);
      else reject(new Error(event.data.error));
    };
    // The worker could not load (e.g. its script refused): build here instead.
    worker.onerror = (event) => {
      event.preventDefault();
      worker.terminate();
      generateTemplate(catalog).then(resolve, reject);
    };
    worker.postMessage(catalog);
  });
}

export function generateTemplateOffThread(catalog: TemplateCatalog): Promise<Uint8Array> {
  return inWorker(catalog) ?? generateTemplate(catalog);
}
