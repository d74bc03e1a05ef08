// The settings store shared with the native side ("settings.json"): the
// session keys live here. Every caller gets the same handle; automatic saving
// is off, so writes reach the disk on an explicit save and at exit.

import { Store } from './store';

export const settingsStorePath = 'settings.json';

let loading: Promise<Store> | undefined;

export function openSettingsStore(): Promise<Store> {
  if (!loading) {
    loading = Store.load(settingsStorePath).catch((error: unknown) => {
      // A failed load must not stick: the next caller tries again.
      loading = undefined;
      throw error;
    });
  }
  return loading;
}

/** Reads a text key; anything else (missing, null, a number) counts as absent. */
export async function readSettingText(key: string): Promise<string | undefined> {
  const store = await openSettingsStore();
  const value = await store.get<unknown>(key);
  return typeof value === 'string' ? value : undefined;
}
