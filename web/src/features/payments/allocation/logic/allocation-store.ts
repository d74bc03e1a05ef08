// The round being prepared: the payment handed over by the list's "Asignar"
// and what this screen allocated so far. Page state only, lost on reload, so
// a reloaded allocation screen goes back to its list.

import { create } from 'zustand';
import { removeAllocation, setAllocation, type Allocation } from '@/domain/treasury/allocation';
import type { AllocationKind, PaymentToAllocate } from './allocation-kinds';
import { forgetOnSignOut } from '@/lib/stores/session-scoped';

type AllocationState = {
  kind: AllocationKind | null;
  payment: PaymentToAllocate | null;
  allocations: Allocation[];
  /** "Asignar" on a payment list: any earlier round is dropped. */
  begin: (kind: AllocationKind, payment: PaymentToAllocate) => void;
  setAllocation: (entry: Allocation) => void;
  removeAllocation: (originId: string) => void;
  reset: () => void;
};

export const allocationStore = create<AllocationState>()((set) => ({
  kind: null,
  payment: null,
  allocations: [],
  begin: (kind, payment) => set({ kind, payment, allocations: [] }),
  setAllocation: (entry) => set((state) => ({ allocations: setAllocation(state.allocations, entry) })),
  removeAllocation: (originId) => set((state) => ({ allocations: removeAllocation(state.allocations, originId) })),
  reset: () => set({ kind: null, payment: null, allocations: [] }),
}));

forgetOnSignOut('payment allocation', allocationStore);
