// Settings store files (such as "settings.json") kept by the program. Loaded
// with automatic saving off: a set is seen by the native side at once and
// reaches the disk on save() and when the program exits.
//
// Only the page writes these files: the native side reads the session keys
// for its requests and never changes one. So what the page has read or set of
// a key is what the file holds, and a later read is answered here instead of
// by a round trip through the bridge (the route guard reads "token" on every
// navigation, and a busy bridge made that wait long). Every handle of a file
// shares what is known of it; a page load starts afresh.

import { invoke } from './bridge';

/** A key's value as JSON text, or null where the key is absent. */
type Known = { values: Map<string, string | null>; writes: number };

const knownFiles = new Map<string, Known>();

function knownOf(path: string): Known {
  let known = knownFiles.get(path);
  if (!known) {
    known = { values: new Map(), writes: 0 };
    knownFiles.set(path, known);
  }
  return known;
}

export class Store {
  private readonly known: Known;

  private constructor(readonly path: string) {
    this.known = knownOf(path);
  }

  static async load(path: string): Promise<Store> {
    await invoke('plugin:store|load', { path, options: { autoSave: false } });
    return new Store(path);
  }

  async get<T>(key: string): Promise<T | undefined> {
    const held = this.known.values.get(key);
    // Parsed afresh: a caller that changes what it got changes nobody else's value.
    if (held !== undefined) return held === null ? undefined : (JSON.parse(held) as T);
    const writes = this.known.writes;
    const [value, exists] = await invoke<[T, boolean]>('plugin:store|get', { path: this.path, key });
    // Calls run on the program's workers, so a write sent meanwhile may have
    // been applied before or after this read: its answer is not kept then.
    if (this.known.writes === writes) this.known.values.set(key, exists ? (JSON.stringify(value) ?? 'null') : null);
    return exists ? value : undefined;
  }

  async set(key: string, value: unknown): Promise<void> {
    // The text the bridge sends: a value it cannot write fails here, before anything is kept.
    const text = JSON.stringify(value) ?? 'null';
    await this.written(key, text, invoke('plugin:store|set', { path: this.path, key, value }));
  }

  async has(key: string): Promise<boolean> {
    const held = this.known.values.get(key);
    if (held !== undefined) return held !== null;
    return invoke('plugin:store|has', { path: this.path, key });
  }

  delete(key: string): Promise<boolean> {
    return this.written(key, null, invoke('plugin:store|delete', { path: this.path, key }));
  }

  keys(): Promise<string[]> {
    return invoke('plugin:store|keys', { path: this.path });
  }

  entries<T = unknown>(): Promise<[string, T][]> {
    return invoke('plugin:store|entries', { path: this.path });
  }

  async clear(): Promise<void> {
    this.known.writes++;
    this.known.values.clear();
    try {
      await invoke('plugin:store|clear', { path: this.path });
    } finally {
      // Reads made while the clear was on its way may hold what it removed.
      this.known.writes++;
      this.known.values.clear();
    }
  }

  save(): Promise<void> {
    return invoke('plugin:store|save', { path: this.path });
  }

  /**
   * Keeps a key's new value from the moment its write is sent, so reads made
   * meanwhile see it; a write the program refused leaves the key unknown (the
   * next read asks the program), unless a later write has taken its place.
   */
  private async written<T>(key: string, text: string | null, sent: Promise<T>): Promise<T> {
    const write = ++this.known.writes;
    this.known.values.set(key, text);
    try {
      return await sent;
    } catch (error) {
      if (this.known.writes === write) {
        this.known.values.delete(key);
        this.known.writes++;
      }
      throw error;
    }
  }
}
