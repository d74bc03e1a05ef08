import { Store } from './store';

// The program's side of the store: its values, and every call the page sent.
const native = new Map<string, unknown>();
const calls: string[] = [];
const held: Array<() => void> = [];
let holding = false;
let refusing = false;

function answer(cmd: string, args: { key?: string; value?: unknown }): unknown {
  const { key = '' } = args;
  switch (cmd) {
    case 'plugin:store|load':
      return 'settings.json';
    case 'plugin:store|get':
      return [native.get(key) ?? null, native.has(key)];
    case 'plugin:store|set':
      native.set(key, JSON.parse(JSON.stringify(args.value ?? null)));
      return null;
    case 'plugin:store|has':
      return native.has(key);
    case 'plugin:store|delete':
      return native.delete(key);
    case 'plugin:store|clear':
      native.clear();
      return null;
    default:
      return null;
  }
}

vi.mock('./bridge', () => ({
  invoke: (cmd: string, args: { key?: string; value?: unknown }) => {
    calls.push(`${cmd.replace('plugin:store|', '')} ${args.key ?? ''}`.trim());
    if (refusing) return Promise.reject('store settings.json is not loaded');
    // A held call answers with the program's state when released, as a busy worker would.
    if (holding) return new Promise((resolve) => held.push(() => resolve(answer(cmd, args))));
    return Promise.resolve(answer(cmd, args));
  },
}));

// Each case opens its own file: what a handle learnt lives as long as the page.
let file = 0;
async function open(): Promise<Store> {
  native.clear();
  calls.length = 0;
  holding = false;
  refusing = false;
  held.length = 0;
  return Store.load(`settings-${++file}.json`);
}

const release = () => held.splice(0).forEach((answerNow) => answerNow());

describe('the settings store handle', () => {
  it('answers a key it has read or set without asking the program again, and every handle of the file shares it', async () => {
    const store = await open();
    native.set('token', 't-1');
    expect(await store.get('token')).toBe('t-1');
    expect(await store.get('token')).toBe('t-1');
    expect(await store.get('missing')).toBeUndefined();
    expect(await store.has('missing')).toBe(false);
    await store.set('user', { id: 'u1', paths: [] });
    const other = await Store.load(store.path);
    expect(await other.get('user')).toEqual({ id: 'u1', paths: [] });
    expect(await other.has('token')).toBe(true);
    expect(calls).toEqual(['load', 'get token', 'get missing', 'set user', 'load']);
    // The program sees what was set at once.
    expect(native.get('user')).toEqual({ id: 'u1', paths: [] });
  });

  it('gives each reader its own copy of a value', async () => {
    const store = await open();
    await store.set('printerConfig', { ticketPrinter: { port: 9100 } });
    const first = await store.get<{ ticketPrinter: { port: number } }>('printerConfig');
    first!.ticketPrinter.port = 1;
    expect(await store.get('printerConfig')).toEqual({ ticketPrinter: { port: 9100 } });
  });

  it.each([
    ['delete', (store: Store) => store.delete('token')],
    ['clear', (store: Store) => store.clear()],
  ])('reads a key as absent after a %s, without a stale answer coming back', async (_, remove) => {
    const store = await open();
    await store.set('token', 't-1');
    await remove(store);
    expect(await store.get('token')).toBeUndefined();
    expect(native.has('token')).toBe(false);
  });

  it('keeps no read whose answer a write sent meanwhile may have overtaken', async () => {
    const store = await open();
    native.set('token', 'old');
    holding = true;
    const reading = store.get('token');
    const writing = store.set('token', 'new');
    // The read sent first answers last, with the program's value before the write.
    const [readFirst] = held.splice(0, 1);
    release();
    readFirst!();
    await writing;
    await reading;
    holding = false;
    expect(await store.get('token')).toBe('new');

    // A clear on its way: a read sent meanwhile is not kept either.
    native.set('token', 'again');
    holding = true;
    const clearing = store.clear();
    const during = store.get('token');
    release();
    await Promise.all([clearing, during]);
    holding = false;
    calls.length = 0;
    expect(await store.get('token')).toBeUndefined();
    expect(calls).toEqual(['get token']);
  });

  it('passes a refusal on and keeps nothing from it: the next read asks the program', async () => {
    const store = await open();
    native.set('token', 't-1');
    refusing = true;
    await expect(store.get('token')).rejects.toBe('store settings.json is not loaded');
    await expect(store.set('token', 't-2')).rejects.toBe('store settings.json is not loaded');
    await expect(store.set('token', 10n)).rejects.toThrow(TypeError);
    refusing = false;
    expect(await store.get('token')).toBe('t-1');
    expect(calls.filter((call) => call === 'get token')).toHaveLength(2);
  });
});
