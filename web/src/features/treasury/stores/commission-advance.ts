// The commission advance being prepared: the filter's employee and resource,
// the reservations ticked, and the payment. Emptied when the page is left.

import { create } from 'zustand';
import type { ChequeInfo, PaymentMethodEntry } from '@/domain/sales/order-state';
import type { Reservation } from '@/services/reservations/use-reservations';
import { forgetOnSignOut } from '@/lib/stores/session-scoped';

type CommissionAdvanceState = {
  selectedUser: string;
  selectedReservableItemId: string;
  selectedReservations: Reservation[];
  selectedUserToSend: string;
  warehouseToSend: string;
  observation: string;
  paymentMethods: PaymentMethodEntry[];
  checkInfo: ChequeInfo[];
  setSelectedUser: (employeeId: string) => void;
  setSelectedReservableItemId: (id: string) => void;
  setSelectedUserToSend: (employeeId: string) => void;
  setWarehouseToSend: (warehouseId: string) => void;
  setObservation: (text: string) => void;
  setPaymentMethods: (lines: PaymentMethodEntry[]) => void;
  setCheckInfo: (cheques: ChequeInfo[]) => void;
  addReservation: (reservation: Reservation) => void;
  addMultipleReservations: (reservations: Reservation[]) => void;
  setReservations: (reservations: Reservation[]) => void;
  removeReservation: (id: string) => void;
  cleanComissionAdvance: () => void;
};

const empty = { selectedUser: '', selectedReservableItemId: '', selectedReservations: [], selectedUserToSend: '', warehouseToSend: '', observation: '', paymentMethods: [], checkInfo: [] };

export const commissionAdvanceStore = create<CommissionAdvanceState>()((set) => ({
  ...empty,
  // Choosing the employee to filter by also makes them the one to pay.
  setSelectedUser: (employeeId) => set({ selectedUser: employeeId, selectedUserToSend: employeeId }),
  setSelectedReservableItemId: (id) => set({ selectedReservableItemId: id }),
  setSelectedUserToSend: (employeeId) => set({ selectedUserToSend: employeeId }),
  setWarehouseToSend: (warehouseId) => set({ warehouseToSend: warehouseId }),
  setObservation: (text) => set({ observation: text }),
  setPaymentMethods: (lines) => set({ paymentMethods: lines }),
  setCheckInfo: (cheques) => set({ checkInfo: cheques }),
  addReservation: (reservation) => set((state) => ({ selectedReservations: state.selectedReservations.some((row) => row.id === reservation.id) ? state.selectedReservations : [...state.selectedReservations, reservation] })),
  addMultipleReservations: (reservations) =>
    set((state) => ({ selectedReservations: [...state.selectedReservations, ...reservations.filter((row) => !state.selectedReservations.some((held) => held.id === row.id))] })),
  setReservations: (reservations) => set({ selectedReservations: reservations }),
  removeReservation: (id) => set((state) => ({ selectedReservations: state.selectedReservations.filter((row) => row.id !== id) })),
  cleanComissionAdvance: () => set(empty),
}));

forgetOnSignOut('commission advance', commissionAdvanceStore);
