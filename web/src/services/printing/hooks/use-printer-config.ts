// The ticket printer kept in settings.json under "printerConfig". Each user
// of the hook reads it once when it mounts.
import { useCallback, useEffect, useState } from 'react';
import { Store } from '@/platform/store';
import type { PrinterConfig } from '../types';

export const SETTINGS_FILE = 'settings.json';
export const PRINTER_CONFIG_KEY = 'printerConfig';

export type PrinterConfigState = {
  config: PrinterConfig | null;
  isLoaded: boolean;
  save(value: PrinterConfig): Promise<void>;
  clear(): Promise<void>;
};

export function usePrinterConfig(): PrinterConfigState {
  const [config, setConfig] = useState<PrinterConfig | null>(null);
  const [isLoaded, setLoaded] = useState(false);

  useEffect(() => {
    let current = true;
    (async () => {
      try {
        const store = await Store.load(SETTINGS_FILE);
        const stored = await store.get<PrinterConfig>(PRINTER_CONFIG_KEY);
        if (current && stored) setConfig(stored);
      } catch (error) {
        console.error('[printing] Could not read the printer settings', error);
      } finally {
        if (current) setLoaded(true);
      }
    })();
    return () => {
      current = false;
    };
  }, []);

  const save = useCallback(async (value: PrinterConfig) => {
    const store = await Store.load(SETTINGS_FILE);
    await store.set(PRINTER_CONFIG_KEY, value);
    await store.save();
    setConfig(value);
  }, []);

  const clear = useCallback(async () => {
    const store = await Store.load(SETTINGS_FILE);
    await store.delete(PRINTER_CONFIG_KEY);
    await store.save();
    setConfig(null);
  }, []);

  return { config, isLoaded, save, clear };
}
