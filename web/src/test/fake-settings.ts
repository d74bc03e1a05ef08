// An in-memory stand-in for the settings store, for tests that mock
// '@/platform/settings-store'.

export const settings = new Map<string, unknown>();
/** What the last save wrote to disk. */
export const savedSettings = new Map<string, unknown>();

export const fakeStore = {
  get: async (key: string) => settings.get(key),
  set: async (key: string, value: unknown) => void settings.set(key, value),
  delete: async (key: string) => settings.delete(key),
  has: async (key: string) => settings.has(key),
  save: async () => {
    savedSettings.clear();
    for (const [key, value] of settings) savedSettings.set(key, value);
  },
};

export const fakeSettingsModule = {
  settingsStorePath: 'settings.json',
  openSettingsStore: async () => fakeStore,
  readSettingText: async (key: string) => {
    const value = settings.get(key);
    return typeof value === 'string' ? value : undefined;
  },
};
