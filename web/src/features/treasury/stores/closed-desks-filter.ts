// The shop chosen on "Cajas cerradas", kept while the user leaves the screen
// and comes back.

import { create } from 'zustand';

type ClosedDesksFilter = { warehouseId: string; setWarehouseId: (warehouseId: string) => void };

export const closedDesksFilterStore = create<ClosedDesksFilter>()((set) => ({
  warehouseId: '',
  setWarehouseId: (warehouseId) => set({ warehouseId }),
}));
