// The shop chosen on "Cajas cerradas", kept while the user leaves the screen
// and comes back.

import { create } from 'zustand';
import { forgetOnSignOut } from '@/lib/stores/session-scoped';

type ClosedDesksFilter = { warehouseId: string; setWarehouseId: (warehouseId: string) => void };

export const closedDesksFilterStore = create<ClosedDesksFilter>()((set) => ({
  warehouseId: '',
  setWarehouseId: (warehouseId) => set({ warehouseId }),
}));

forgetOnSignOut('closed desks filter', closedDesksFilterStore);
