// Events from the native side: the program calls window.__QUOR_EVENTS__.emit.

export type EventCallback<T> = (event: { event: string; payload: T }) => void;
export type UnlistenFn = () => void;

const listeners = new Map<string, Set<EventCallback<unknown>>>();

function emit(event: string, payload: unknown): void {
  for (const callback of listeners.get(event) ?? []) {
    try {
      callback({ event, payload });
    } catch (error) {
      console.error('event listener failed', event, error);
    }
  }
}

declare global {
  interface Window {
    __QUOR_EVENTS__?: { emit: typeof emit };
  }
}

if (typeof window !== 'undefined') window.__QUOR_EVENTS__ = { emit };

/** Listens for a native event; resolves with the function that stops listening. */
export async function listen<T>(event: string, callback: EventCallback<T>): Promise<UnlistenFn> {
  let set = listeners.get(event);
  if (!set) {
    set = new Set();
    listeners.set(event, set);
  }
  set.add(callback as EventCallback<unknown>);
  return () => {
    set.delete(callback as EventCallback<unknown>);
  };
}
