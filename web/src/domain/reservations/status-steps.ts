// A reservation's statuses, channels and the steps it goes through: online
// bookings are confirmed first, counter ones go straight to "En curso".

export type StepAction = 'confirm' | 'on-going' | 'complete';

type StatusLook = { label: string; badge: 'info' | 'success' | 'destructive' | 'default' };

const statuses: Record<string, StatusLook> = {
  requested: { label: 'Solicitada', badge: 'info' },
  confirmed: { label: 'Confirmada', badge: 'success' },
  'on-going': { label: 'En curso', badge: 'info' },
  delivered: { label: 'Terminada', badge: 'success' },
  completed: { label: 'Completada', badge: 'success' },
  canceled: { label: 'Cancelada', badge: 'destructive' },
};

export function statusLook(status: string): StatusLook {
  return statuses[status] ?? { label: status, badge: 'default' };
}

export function channelLabel(channel: string): string {
  return channel === 'desktop' ? 'Presencial' : channel === 'booking' ? 'Online' : channel;
}

export type ReservationStep = { key: string; label: string; doneWhen: string[]; action?: { label: string; call: StepAction; offeredWhen: string[] } };

const afterRequest = ['requested', 'confirmed', 'on-going', 'delivered', 'completed'];
const running = ['on-going', 'delivered', 'completed'];
const finished = ['delivered', 'completed'];

const requested: ReservationStep = { key: 'requested', label: 'Solicitada', doneWhen: afterRequest };
const finishedStep: ReservationStep = { key: 'delivered', label: 'Terminada', doneWhen: finished, action: { label: 'Marcar como terminada', call: 'complete', offeredWhen: ['on-going'] } };

export function reservationSteps(channel: string | null | undefined): ReservationStep[] {
  if (channel === 'booking') {
    return [
      requested,
      { key: 'confirmed', label: 'Confirmada', doneWhen: ['confirmed', ...running], action: { label: 'Confirmar', call: 'confirm', offeredWhen: ['requested'] } },
      { key: 'on-going', label: 'En curso', doneWhen: running, action: { label: 'Marcar en curso', call: 'on-going', offeredWhen: ['confirmed'] } },
      finishedStep,
    ];
  }
  return [requested, { key: 'on-going', label: 'En curso', doneWhen: running, action: { label: 'Marcar en curso', call: 'on-going', offeredWhen: ['requested', 'confirmed'] } }, finishedStep];
}

/** The actions a reservation in this status offers now. */
export function offeredActions(channel: string | null | undefined, status: string): StepAction[] {
  return reservationSteps(channel).flatMap((step) => (step.action && step.action.offeredWhen.includes(status) ? [step.action.call] : []));
}

/** What the detail's footer says about charging it; null when it can be charged. */
export function paymentNotice(status: string, orderId: string | null | undefined): string | null {
  if (orderId) return 'La reserva ya está paga';
  return status === 'delivered' ? null : 'La reserva debe estar terminada para poder pagar';
}
