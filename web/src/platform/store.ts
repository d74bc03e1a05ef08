// Settings store files (such as "settings.json") kept by the program. Loaded
// with automatic saving off: a set is seen by the native side at once and
// reaches the disk on save() and when the program exits.

import { invoke } from './bridge';

export class Store {
  private constructor(readonly path: string) {}

  static async load(path: string): Promise<Store> {
    await invoke('plugin:store|load', { path, options: { autoSave: false } });
    return new Store(path);
  }

  async get<T>(key: string): Promise<T | undefined> {
    const [value, exists] = await invoke<[T, boolean]>('plugin:store|get', { path: this.path, key });
    return exists ? value : undefined;
  }

  set(key: string, value: unknown): Promise<void> {
    return invoke('plugin:store|set', { path: this.path, key, value });
  }

  has(key: string): Promise<boolean> {
    return invoke('plugin:store|has', { path: this.path, key });
  }

  delete(key: string): Promise<boolean> {
    return invoke('plugin:store|delete', { path: this.path, key });
  }

  keys(): Promise<string[]> {
    return invoke('plugin:store|keys', { path: this.path });
  }

  entries<T = unknown>(): Promise<[string, T][]> {
    return invoke('plugin:store|entries', { path: this.path });
  }

  clear(): Promise<void> {
    return invoke('plugin:store|clear', { path: this.path });
  }

  save(): Promise<void> {
    return invoke('plugin:store|save', { path: this.path });
  }
}
