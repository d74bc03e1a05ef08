// Desktop notifications. The window grants the browser Notification interface
// to the app's own page, so `new Notification(title, {body})` works too; this
// is the same through the program's notification command.

import { invoke } from './bridge';

// `sound` names the service's sound theme entry; services without sounds ignore it.
export type NotificationOptions = { title: string; body?: string; icon?: string; sound?: string };

export function isPermissionGranted(): Promise<boolean> {
  return Promise.resolve(typeof Notification === 'undefined' || Notification.permission === 'granted');
}

/** Shown when the session has a notification service; silently dropped otherwise. */
export async function sendNotification(options: NotificationOptions | string): Promise<void> {
  const value = typeof options === 'string' ? { title: options } : options;
  await invoke('plugin:notification|notify', { options: value });
}
