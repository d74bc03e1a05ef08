// The bell's list: the loaded rows, each replaced by the live socket message
// of the same notification when one arrived, unread only, newest first.

import type { NotificationMessage } from '@/services/session/auth-store';

export const isRead = (message: Pick<NotificationMessage, 'status'>) => message.status === 'read';

function time(message: NotificationMessage): number {
  const value = Date.parse(message.createdAt ?? message.notification?.createdAt ?? '');
  return Number.isNaN(value) ? 0 : value;
}

export function buildUnreadList(rows: readonly NotificationMessage[], live: readonly NotificationMessage[]): NotificationMessage[] {
  const liveById = new Map(live.map((message) => [message.notificationId, message]));
  return rows
    .filter((row) => !isRead(row))
    .map((row) => liveById.get(row.notificationId) ?? row)
    .filter((message) => !isRead(message))
    .sort((a, b) => time(b) - time(a));
}

/** The bell's badge: the count, or "+50" beyond fifty. */
export function badgeText(count: number): string {
  return count > 50 ? '+50' : String(count);
}
