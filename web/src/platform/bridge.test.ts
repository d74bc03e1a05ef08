import { invoke } from './bridge';

type Call = { id: number; cmd: string };

// Plays the program's side of the bridge: answers each message's calls in one batch.
function answerWith(reply: (call: Call) => object, messages: Call[][] = []) {
  const handler = (event: Event) => {
    const read = JSON.parse((event as CustomEvent<string>).detail) as Call | Call[];
    const calls = Array.isArray(read) ? read : [read];
    messages.push(calls);
    queueMicrotask(() =>
      window.dispatchEvent(
        new CustomEvent('quor:ipc-reply', { detail: JSON.stringify(calls.map((call) => ({ id: call.id, ...reply(call) }))) }),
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
        : { ok: true, value: { error: null, result: { data: [1] } } },
    );
    await expect(invoke('list_printers')).resolves.toEqual({ error: null, result: { data: [1] } });
    await expect(invoke('nosuch')).rejects.toBe('Command nosuch not found');
    stop();
  });

  it('sends the calls of one turn in one message and matches a batch of answers to them by id', async () => {
    const messages: Call[][] = [];
    const stop = answerWith((call) => ({ ok: true, value: call.cmd }), messages);
    const results = await Promise.all(['a', 'b', 'c'].map((cmd) => invoke(cmd)));
    expect(results).toEqual(['a', 'b', 'c']);
    expect(messages.map((calls) => calls.length)).toEqual([3]);
    stop();
  });

  it('fails only the call whose arguments cannot be written', async () => {
    const stop = answerWith(() => ({ ok: true, value: 1 }));
    const [bad, good] = await Promise.allSettled([invoke('x', { n: 1n }), invoke('y')]);
    expect(bad.status).toBe('rejected');
    expect(good).toEqual({ status: 'fulfilled', value: 1 });
    stop();
  });
});
