import { readFileSync, readdirSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { describe, expect, it, vi } from 'vitest';
import { create } from 'zustand';
import { forgetOnSignOut, forgetSession, onSessionEnd } from './session-scoped';

const srcRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

// Module-level stores that hold nothing of a business. (A store a factory makes
// inside a screen's state or ref goes with the screen; edit stores register
// themselves in createEditStore.)
const notBusinessData: Record<string, string> = {
  'services/session/auth-store.ts useAuthStore': 'the session itself: sign-out empties it',
  'lib/stores/show-data.ts useShowDataStore': "this machine's amounts switch",
};

function sourceFiles(dir: string): string[] {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const full = path.join(dir, entry.name);
    if (entry.isDirectory()) return sourceFiles(full);
    return /\.tsx?$/.test(entry.name) && !/\.test\.tsx?$/.test(entry.name) ? [full] : [];
  });
}

/** Module-level stores: `const name = create(…)`, `createStore(…)` or a `create…Store()` factory. */
function storesOf(text: string): string[] {
  const made = /^(?:export )?const (\w+)\s*=\s*(?:create|createStore|create(?!EditStore\b)\w*Store)\s*[<(]/gm;
  return [...text.matchAll(made)].map((match) => match[1]!);
}

describe('the stores a session leaves behind', () => {
  it('every module-level store is forgotten at the end of a session, or named here with its reason', () => {
    const unregistered: string[] = [];
    for (const file of sourceFiles(srcRoot)) {
      const relative = path.relative(srcRoot, file).split(path.sep).join('/');
      const text = readFileSync(file, 'utf8');
      for (const name of storesOf(text)) {
        const registered = new RegExp(`(forgetOnSignOut|onSessionEnd)\\([^;]*\\b${name}\\b`).test(text);
        if (!registered && !notBusinessData[`${relative} ${name}`]) unregistered.push(`${relative} ${name}`);
      }
    }
    expect(unregistered).toEqual([]);
  });

  it('finds the stores the way they are written', () => {
    expect(
      storesOf(
        [
          'export const a = create<A>()((set) => ({}));',
          'const b = createStore<B>()(() => ({}));',
          'export const c = createReturnStore();',
          'export const c2 = createEditOrderStore();',
          'export const d = createEditStore<D>();',
          'export const e = createContext<E>(null);',
          '  const f = create<F>()(() => ({}));',
        ].join('\n'),
      ),
    ).toEqual(['a', 'b', 'c', 'c2']);
  });

  it('puts every registered store back to its first state, past one that fails', () => {
    const store = forgetOnSignOut('test picker', create<{ chosen: string[]; choose: (id: string) => void }>()((set) => ({ chosen: [], choose: (id) => set((state) => ({ chosen: [...state.chosen, id] })) })));
    const failing = vi.fn(() => {
      throw new Error('broken');
    });
    const stop = onSessionEnd('failing', failing);
    const after = vi.fn();
    const stopAfter = onSessionEnd('after', after);
    vi.spyOn(console, 'error').mockImplementation(() => {});
    store.getState().choose('wh-centro');
    forgetSession();
    expect(store.getState().chosen).toEqual([]);
    store.getState().choose('wh-palermo');
    expect(store.getState().chosen).toEqual(['wh-palermo']);
    expect(failing).toHaveBeenCalledOnce();
    expect(after).toHaveBeenCalledOnce();
    stop();
    stopAfter();
    forgetSession();
    expect(after).toHaveBeenCalledOnce();
  });
});
