// The sheet "Editar inventario": the selected inventories as edited
// (`inventory`), as they were when selected (`oldInventory`), and the save's
// result state.

import { create } from 'zustand';
import { getErrorMessage } from '@/lib/errors/error-messages';
import type { InventoryRecord } from '@/services/inventory/inventory-reads';
import { forgetOnSignOut } from '@/lib/stores/session-scoped';

type EditInventoryState = {
  inventory: InventoryRecord[];
  oldInventory: InventoryRecord[];
  isLoading: boolean;
  error: { show: boolean; message: string };
  success: boolean;
  setInventory: (inventory: InventoryRecord[]) => void;
  setOldInventory: (inventory: InventoryRecord[]) => void;
  setIsLoading: (isLoading: boolean) => void;
  setSuccess: (success: boolean) => void;
  setError: (code?: string) => void;
  cleanEditInventory: () => void;
  cleanErrors: () => void;
};

const noError = { show: false, message: '' };

export const useEditInventoryStore = create<EditInventoryState>()((set) => ({
  inventory: [],
  oldInventory: [],
  isLoading: false,
  error: noError,
  success: false,
  setInventory: (inventory) => set({ inventory }),
  setOldInventory: (oldInventory) => set({ oldInventory }),
  setIsLoading: (isLoading) => set({ isLoading }),
  setSuccess: (success) => set({ success }),
  setError: (code) => set({ error: { show: true, message: getErrorMessage(code) } }),
  cleanEditInventory: () => set({ inventory: [], oldInventory: [], isLoading: false, error: noError, success: false }),
  cleanErrors: () => set({ error: noError }),
}));

forgetOnSignOut('inventory edit', useEditInventoryStore);
