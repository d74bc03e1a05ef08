// Everything the page holds for the signed-in business and forgets when the
// session ends (sign-out, a refused renewal, a forced sign-out): the stores
// register themselves where they are made, so the one sign-out in
// services/session cannot miss one. A store that keeps nothing of a business
// (a display switch) is named in session-scoped.test.ts instead.

type Forget = () => void;

const entries = new Map<object, { name: string; forget: Forget }>();

/** `forget` runs at every end of session until the returned function unregisters it. */
export function onSessionEnd(name: string, forget: Forget, key: object = forget): () => void {
  entries.set(key, { name, forget });
  return () => {
    entries.delete(key);
  };
}

type Resettable = { getInitialState: () => unknown; setState: (state: never, replace: true) => void };

/** Registers `store` to go back to its initial state at the end of a session; answers the store. */
export function forgetOnSignOut<S extends Resettable>(name: string, store: S): S {
  onSessionEnd(name, () => store.setState(store.getInitialState() as never, true), store);
  return store;
}

/** Runs every registered forget; one that throws does not keep the others from running. */
export function forgetSession(): void {
  for (const { name, forget } of [...entries.values()]) {
    try {
      forget();
    } catch (error) {
      console.error('ERROR - no se pudo limpiar', name, error);
    }
  }
}

export function sessionScopedNames(): string[] {
  return [...entries.values()].map((entry) => entry.name);
}
