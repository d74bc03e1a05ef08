// @vitest-environment jsdom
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

  describe('a whole table handed over in pieces', () => {
    const rows = Array.from({ length: 7 }, (_, n) => ({ id: `b-${n}`, name: n % 2 ? 'Muñoz, "el [de]"' : 'Pérez', orders: [{ n }] }));
    const piecesOf = (list: unknown[], size: number) =>
      Array.from({ length: Math.ceil(list.length / size) }, (_, k) => JSON.stringify(list.slice(k * size, k * size + size)).slice(1, -1));

    // Plays the web process extension: the rows of the call's answer in pieces,
    // then the plan and the batch with an empty list where they stood.
    function answerInPieces(hand: (id: number) => { pieces: string[]; plan: string; rest: (id: number) => string }) {
      const handler = (event: Event) => {
        const { id } = JSON.parse((event as CustomEvent<string>).detail) as Call;
        const { pieces, plan, rest } = hand(id);
        setTimeout(() => {
          for (const piece of pieces) window.dispatchEvent(new CustomEvent('quor:ipc-piece', { detail: piece }));
          window.dispatchEvent(new CustomEvent('quor:ipc-pieces', { detail: plan }));
          window.dispatchEvent(new CustomEvent('quor:ipc-reply', { detail: rest(id) }));
        }, 0);
      };
      window.addEventListener('quor:ipc', handler);
      return () => window.removeEventListener('quor:ipc', handler);
    }
    const envelope = (id: number, list: unknown) => JSON.stringify([{ id, ok: true, value: { error: null, result: { data: { people_buyers: list, people_buyers_aggregate: { aggregate: { count: 7 } } } } } }]);
    const plan = (pieces: number, path: unknown[] = [0, 'value', 'result', 'data', 'people_buyers']) => JSON.stringify({ path, pieces });

    it('answers the call with every row back in its place, in order', async () => {
      const pieces = piecesOf(rows, 3);
      const stop = answerInPieces(() => ({ pieces, plan: plan(pieces.length), rest: (id) => envelope(id, []) }));
      await expect(invoke('execute_graphql_query')).resolves.toEqual({ error: null, result: { data: { people_buyers: rows, people_buyers_aggregate: { aggregate: { count: 7 } } } } });
      stop();
    });

    it.each([
      ['a piece does not read', () => ({ pieces: [...piecesOf(rows, 3).slice(0, 2), '{"id":'], plan: plan(3) })],
      ['a piece is missing', () => ({ pieces: piecesOf(rows, 3).slice(1), plan: plan(3) })],
      ['the path leads to no empty list', () => ({ pieces: piecesOf(rows, 3), plan: plan(3, [0, 'value', 'result', 'data', 'people_buyers_aggregate']) })],
      ['the path leads nowhere', () => ({ pieces: piecesOf(rows, 3), plan: plan(3, [0, 'value', 'result', 'nada', 'people_buyers']) })],
    ])('fails the call, never answering with rows cut short, when %s', async (_case, hand) => {
      const stop = answerInPieces(() => ({ ...hand(), rest: (id) => envelope(id, []) }));
      await expect(invoke('execute_graphql_query')).rejects.toBe(undeliveredAnswer);
      stop();
    });

    it('answers other calls between the pieces as they come, the table whole after them', async () => {
      const handler = (event: Event) => {
        const read = JSON.parse((event as CustomEvent<string>).detail) as Call[];
        const [table, small] = read;
        const pieces = piecesOf(rows, 2);
        setTimeout(() => {
          window.dispatchEvent(new CustomEvent('quor:ipc-piece', { detail: pieces[0] }));
          // An ordinary batch, answered by the program while the table is handed over.
          window.dispatchEvent(new CustomEvent('quor:ipc-reply', { detail: JSON.stringify([{ id: small!.id, ok: true, value: 'pronto' }]) }));
          for (const piece of pieces.slice(1)) window.dispatchEvent(new CustomEvent('quor:ipc-piece', { detail: piece }));
          window.dispatchEvent(new CustomEvent('quor:ipc-pieces', { detail: plan(pieces.length) }));
          window.dispatchEvent(new CustomEvent('quor:ipc-reply', { detail: envelope(table!.id, []) }));
        }, 0);
      };
      window.addEventListener('quor:ipc', handler);
      const settled: string[] = [];
      const table = invoke('execute_graphql_query').then((value) => (settled.push('table'), value));
      const small = invoke('plugin:store|get').then((value) => (settled.push('small'), value));
      await expect(small).resolves.toBe('pronto');
      await expect(table).resolves.toMatchObject({ result: { data: { people_buyers: rows } } });
      expect(settled).toEqual(['small', 'table']);
      window.removeEventListener('quor:ipc', handler);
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
