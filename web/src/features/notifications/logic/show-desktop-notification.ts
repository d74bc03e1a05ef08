// A desktop notification for each new socket message, through the program's
// notification service; the icon is the program's own (the native side's
// default when none is named).

import { sendNotification } from '@/platform/notification';
import type { NotificationMessage } from '@/services/session/auth-store';
import { useLoadedNotifications } from './loaded-notifications';
import { notificationTypeInfo } from './notification-types';

export async function showDesktopNotification(message: NotificationMessage): Promise<void> {
  const loaded = useLoadedNotifications.getState();
  if (!loaded.ready) {
    console.log('📧 [Notification] Skipping - notifications not ready');
    return;
  }
  if (!message?.notification || !message.notificationId) {
    console.log('📧 [Notification] Invalid message structure:', message);
    return;
  }
  if (loaded.ids.has(message.notificationId)) {
    console.log('📧 [Notification] Skipping - already exists:', message.notificationId);
    return;
  }
  const info = notificationTypeInfo(message.notification.type);
  if (!info) {
    console.log('📧 [Notification] Invalid notification info for type:', message.notification.type);
    return;
  }
  try {
    await sendNotification({ title: info.title, body: info.description || 'Nueva notificación', sound: 'default' });
  } catch (error) {
    console.error('❌ [Notification] Failed to send notification:', error);
  }
}
