// Marking notifications read from the bell and the notifications page, and
// the reads that must follow.

import { useMutation, type QueryClient } from '@tanstack/react-query';
import { useNavigate } from 'react-router';
import { queryKeys } from '@/lib/query-keys';
import { useAuthStore } from '@/services/session/auth-store';
import { toast } from '@/lib/toast/toast-queue';
import { markRead, markReadFailureText } from '../logic/mark-read';

const b2bOrderTypes = new Set(['big_supplier.b2b_order.status_changed', 'big_supplier.b2b_order.received']);

export function refreshNotifications(queryClient: QueryClient): Promise<void> {
  return queryClient.invalidateQueries({ queryKey: [queryKeys.notifications], refetchType: 'all' });
}

/** A B2B order notification also makes the order lists stale. */
export function refreshAfterOpening(queryClient: QueryClient, type: string | undefined): void {
  if (type && b2bOrderTypes.has(type)) void queryClient.invalidateQueries({ queryKey: [queryKeys.b2bOrders] });
}

export function toastMarkReadFailure(error: unknown): void {
  toast({ title: 'Error', description: markReadFailureText(error), variant: 'destructive', duration: 5000 });
}

/** `mark_all_read` for the signed-in user; an answer carrying an error fails the mutation. */
export function useMarkRead() {
  const navigate = useNavigate();
  const userId = useAuthStore((state) => state.user?.id);
  return useMutation({
    mutationFn: (notificationIds: string[]) => {
      if (!userId) return Promise.reject(new Error('no signed-in user'));
      return markRead(userId, notificationIds, navigate);
    },
  });
}
