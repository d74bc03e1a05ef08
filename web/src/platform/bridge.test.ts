import { invoke } from './bridge';

// Plays the program's side of the bridge.
function answerWith(reply: (call: { id: number; cmd: string }) => object) {
  const handler = (event: Event) => {
    const call = JSON.parse((event as CustomEvent<string>).detail);
    queueMicrotask(() =>
      window.dispatchEvent(
        new CustomEvent('quor:ipc-reply', { detail: JSON.stringify({ id: call.id, ...reply(call) }) }),
      ),
    );
  };
  window.addEventListener('quor:ipc', handler);
  return () => window.removeEventListener('quor:ipc', handler);
}

describe('invoke', () => {
  it('resolves with the parsed envelope and rejects with the bridge text', async () => {
    const stop = answerWith((call) =>
      call.cmd === 'nosuch'
        ? { ok: false, error: 'Command nosuch not found' }
        : { ok: true, value: '{"error":null,"result":{"data":[1]}}' },
    );
    await expect(invoke('list_printers')).resolves.toEqual({ error: null, result: { data: [1] } });
    await expect(invoke('nosuch')).rejects.toBe('Command nosuch not found');
    stop();
  });

  it('matches concurrent replies to their calls by id', async () => {
    const stop = answerWith((call) => ({ ok: true, value: JSON.stringify(call.cmd) }));
    const results = await Promise.all(['a', 'b', 'c'].map((cmd) => invoke(cmd)));
    expect(results).toEqual(['a', 'b', 'c']);
    stop();
  });
});
