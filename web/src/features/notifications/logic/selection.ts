// The notifications page's selection: kept across tabs, so it is held by id.

import type { NotificationMessage } from '@/services/session/auth-store';
import { notificationTitle } from './notification-types';
import { isRead } from './unread-list';

export type SelectedNotification = { notificationId: string; title: string };

/** Adds the row, or takes it out when it is already selected; a read row is never added. */
export function toggleSelection(selection: readonly SelectedNotification[], row: NotificationMessage): SelectedNotification[] {
  if (selection.some((entry) => entry.notificationId === row.notificationId)) {
    return selection.filter((entry) => entry.notificationId !== row.notificationId);
  }
  if (isRead(row)) return [...selection];
  return [...selection, { notificationId: row.notificationId, title: notificationTitle(row) }];
}
