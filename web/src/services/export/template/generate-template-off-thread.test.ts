import { generateTemplateOffThread } from './generate-template-off-thread';
import { generateTemplate } from './generate-template';

vi.mock('./generate-template', () => ({ generateTemplate: vi.fn() }));

const generate = vi.mocked(generateTemplate);
const here = new Uint8Array([1]);
const there = new Uint8Array([2]);
const catalog = { brands: [], suppliers: [], categories: [] };

class FakeWorker {
  static behaviour: 'answer' | 'fail-to-load' | 'writer-error' = 'answer';
  static terminated = 0;
  onmessage: ((event: { data: unknown }) => void) | null = null;
  onerror: ((event: { preventDefault(): void }) => void) | null = null;
  postMessage() {
    queueMicrotask(() => {
      if (FakeWorker.behaviour === 'answer') this.onmessage?.({ data: { ok: true, bytes: there } });
      else if (FakeWorker.behaviour === 'writer-error') this.onmessage?.({ data: { ok: false, error: 'writer broke' } });
      else this.onerror?.({ preventDefault() {} });
    });
  }
  terminate() {
    FakeWorker.terminated++;
  }
}

beforeEach(() => {
  generate.mockReset();
  generate.mockResolvedValue(here);
  FakeWorker.terminated = 0;
});
afterEach(() => vi.unstubAllGlobals());

test('without workers the template is built on the page', async () => {
  vi.stubGlobal('Worker', undefined);
  await expect(generateTemplateOffThread(catalog)).resolves.toBe(here);
});

test.each([
  ['answers the bytes', 'answer', there],
  ['cannot load: built on the page', 'fail-to-load', here],
] as const)('a worker that %s', async (_, behaviour, bytes) => {
  FakeWorker.behaviour = behaviour;
  vi.stubGlobal('Worker', FakeWorker);
  await expect(generateTemplateOffThread(catalog)).resolves.toBe(bytes);
  expect(FakeWorker.terminated).toBe(1);
});

test("the writer's failure in the worker is the build's failure", async () => {
  FakeWorker.behaviour = 'writer-error';
  vi.stubGlobal('Worker', FakeWorker);
  await expect(generateTemplateOffThread(catalog)).rejects.toThrow('writer broke');
});
