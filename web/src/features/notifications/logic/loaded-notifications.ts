// What the bell last loaded, for the desktop notification to tell a new
// message from one the user's list already holds.

import { create } from 'zustand';
import { forgetOnSignOut } from '@/lib/stores/session-scoped';

type LoadedNotifications = { ready: boolean; ids: ReadonlySet<string> };

export const useLoadedNotifications = create<LoadedNotifications>(() => ({ ready: false, ids: new Set() }));

export function setLoadedNotifications(notificationIds: readonly string[]): void {
  useLoadedNotifications.setState({ ready: true, ids: new Set(notificationIds) });
}

export function forgetLoadedNotifications(): void {
  useLoadedNotifications.setState({ ready: false, ids: new Set() });
}

forgetOnSignOut('loaded notifications', useLoadedNotifications);
