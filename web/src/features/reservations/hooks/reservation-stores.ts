// The create and edit pages' state; a list's "Editar" stores the record it opens.

import { createEditStore } from '@/lib/stores/create-edit-store';
import type { ReservableItem, ReservationService } from '@/services/reservations/reservables';

export const resourceStore = createEditStore<ReservableItem>();
export const serviceStore = createEditStore<ReservationService>();
export const reservationStore = createEditStore<never>();
export const bookingStore = createEditStore<never>();
export const policyStore = createEditStore<never>();
