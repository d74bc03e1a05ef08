import { invoke, undeliveredAnswer } from './bridge';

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

  describe('a large batch fetched from where the program keeps it', () => {
    // The program's side for large batches: the event only names where the
    // batch of the call waits; `fetched` is what fetching it gives.
    function answerByPickup(fetched: (id: number, url: string) => Response | Error) {
      const asked: string[] = [];
      let id = 0;
      vi.stubGlobal('fetch', (url: string) => {
        asked.push(url);
        const outcome = fetched(id, url);
        return outcome instanceof Error ? Promise.reject(outcome) : Promise.resolve(outcome);
      });
      const handler = (event: Event) => {
        id = (JSON.parse((event as CustomEvent<string>).detail) as Call).id;
        queueMicrotask(() =>
          window.dispatchEvent(
            new CustomEvent('quor:ipc-reply', { detail: JSON.stringify({ fetch: ['/__quor/answers/ab12', '/__quor/answers/cd34'], ids: [id] }) }),
          ),
        );
      };
      window.addEventListener('quor:ipc', handler);
      return {
        asked,
        stop: () => {
          window.removeEventListener('quor:ipc', handler);
          vi.unstubAllGlobals();
        },
      };
    }

    it('settles the calls with the batch its parts make, each fetched once', async () => {
      // Cut inside a name, as the program may cut it (between whole characters).
      const pickup = answerByPickup((id, url) => {
        const batch = JSON.stringify([{ id, ok: true, value: { name: 'Muñoz' } }]);
        const cut = batch.indexOf('ñ');
        return new Response(url.endsWith('ab12') ? batch.slice(0, cut) : batch.slice(cut));
      });
      await expect(invoke('execute_graphql_query')).resolves.toEqual({ name: 'Muñoz' });
      expect(pickup.asked).toEqual(['/__quor/answers/ab12', '/__quor/answers/cd34']);
      pickup.stop();
    });

    it.each([
      ['the fetch fails', () => new TypeError('Load failed')],
      ['a part is gone', (_id: number, url: string) => (url.endsWith('cd34') ? new Response('not found', { status: 404 }) : new Response('['))],
      ['the batch answers other calls', () => new Response('[{"id":-1,"ok":true,"value":1}]')],
      ['the body is not JSON', () => new Response('[{"id":')],
    ])('fails the calls it names when %s, instead of leaving them waiting', async (_case, fetched) => {
      const pickup = answerByPickup(fetched);
      await expect(invoke('execute_graphql_query')).rejects.toBe(undeliveredAnswer);
      pickup.stop();
    });
  });

  it('fetches only a batch kept where the program keeps them, for calls it waits for', async () => {
    const asked: string[] = [];
    vi.stubGlobal('fetch', (url: string) => (asked.push(url), Promise.resolve(new Response('[]'))));
    const handler = (event: Event) => {
      const call = JSON.parse((event as CustomEvent<string>).detail) as Call;
      window.dispatchEvent(new CustomEvent('quor:ipc-reply', { detail: JSON.stringify({ fetch: ['/__quor/answers/ab12', 'https://elsewhere.example/x'], ids: [call.id] }) }));
      // Another bridge's calls (a test's own, say): that batch is not this page's to take.
      window.dispatchEvent(new CustomEvent('quor:ipc-reply', { detail: JSON.stringify({ fetch: ['/__quor/answers/ab12'], ids: [-5] }) }));
      window.dispatchEvent(new CustomEvent('quor:ipc-reply', { detail: JSON.stringify([{ id: call.id, ok: true, value: 'later' }]) }));
    };
    window.addEventListener('quor:ipc', handler);
    await expect(invoke('x')).resolves.toBe('later');
    expect(asked).toEqual([]);
    window.removeEventListener('quor:ipc', handler);
    vi.unstubAllGlobals();
  });
});
