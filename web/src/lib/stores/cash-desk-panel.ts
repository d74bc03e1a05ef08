// Whether the quick cash-desk panel is open. Page-wide, so the sales,
// collection and expense screens can open it when a shop has no open desk.

import { create } from 'zustand';
import { forgetOnSignOut } from './session-scoped';

type CashDeskPanelState = { open: boolean; openPanel: () => void; closePanel: () => void };

export const cashDeskPanelStore = create<CashDeskPanelState>()((set) => ({
  open: false,
  openPanel: () => set({ open: true }),
  closePanel: () => set({ open: false }),
}));

forgetOnSignOut('cash desk panel', cashDeskPanelStore);
