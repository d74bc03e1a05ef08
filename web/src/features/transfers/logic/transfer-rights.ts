// Who may do what with a transfer. The requester is the one who asked; a
// dispatcher an employee assigned to the sending shop. Without the write right
// on transfers nobody gets an action, nor the cancellation.

import type { GoodsTransfer } from './transfer-records';

export type TransferAction = 'approve' | 'reject' | 'dispatch' | 'complete' | 'note';

export type TransferUser = { id: string; type: 'owner' | 'employee' | string; assignedWarehouses?: readonly (string | { id: string })[] | null };

const finalStatuses = ['rejected', 'cancelled', 'completed'];

const assignedIds = (user: TransferUser) => (user.assignedWarehouses ?? []).map((entry) => (typeof entry === 'string' ? entry : entry.id));

export function isRequester(user: TransferUser, transfer: GoodsTransfer): boolean {
  return Boolean(transfer.requestedBy?.id) && transfer.requestedBy?.id === user.id;
}

export function isDispatcher(user: TransferUser, transfer: GoodsTransfer): boolean {
  return user.type === 'employee' && assignedIds(user).includes(transfer.warehouseDispatchId);
}

const ownerActions: Record<string, TransferAction[]> = {
  requested: ['approve', 'reject'],
  approved: ['dispatch', 'note', 'reject'],
  inTransit: ['complete', 'note'],
};
const dispatcherActions: Record<string, TransferAction[]> = {
  requested: ['approve', 'reject'],
  approved: ['dispatch', 'note', 'reject'],
};
const requestingDispatcherActions: Record<string, TransferAction[]> = {
  inTransit: ['complete', 'note'],
};

/** The actions of "Acciones a realizar"; none shows "No hay acciones disponibles.". */
export function transferActions(user: TransferUser | null | undefined, transfer: GoodsTransfer, canWrite: boolean): TransferAction[] {
  if (!user || !canWrite) return [];
  const table = user.type === 'owner'
    ? ownerActions
    : isDispatcher(user, transfer)
      ? (isRequester(user, transfer) ? requestingDispatcherActions : dispatcherActions)
      : {};
  return table[transfer.status] ?? [];
}

/** The cancellation panel: the requester's, while the transfer is not final. */
export function mayCancel(user: TransferUser | null | undefined, transfer: GoodsTransfer, canWrite: boolean): boolean {
  return Boolean(user) && canWrite && isRequester(user as TransferUser, transfer) && !finalStatuses.includes(transfer.status);
}

/** Whether the supplier choice is shown: a request, to the owner or a dispatcher. */
export function showsSupplierChoice(user: TransferUser | null | undefined, transfer: GoodsTransfer): boolean {
  return Boolean(user) && transfer.status === 'requested' && (user?.type === 'owner' || isDispatcher(user as TransferUser, transfer));
}
