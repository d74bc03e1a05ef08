// The amounts switch: whether figures are shown on this page. Read once at
// start from local storage "showData" and never written back, so a shop can
// preset it per machine while a flip lasts only for the session.

import { create } from 'zustand';

export const showDataKey = 'showData';

/** Shown when the key exists and is not "false"; hidden when it is absent. */
export function readShowData(storage: Pick<Storage, 'getItem'> | undefined): boolean {
  try {
    const stored = storage?.getItem(showDataKey);
    return stored !== null && stored !== undefined && stored !== 'false';
  } catch {
    return false;
  }
}

type ShowDataState = { showData: boolean; toggleShowData: () => void };

export const useShowDataStore = create<ShowDataState>()((set) => ({
  showData: readShowData(globalThis.localStorage),
  toggleShowData: () => set((state) => ({ showData: !state.showData })),
}));

export const useShowData = () => useShowDataStore((state) => state.showData);
