// The page's one notification socket. However many bells are mounted, one
// connection is open and each message is handled once.

import { useEffect } from 'react';
import { create } from 'zustand';
import { notificationSocketRoot } from '@/lib/config';
import { readSettingText } from '@/platform/settings-store';
import { useAuthStore, type NotificationMessage } from '../session/auth-store';
import { onTokenRenewed } from '../session/token-renewal';
import { fetchCurrentUser } from '../session/fetch-user';
import { NotificationConnection, type SocketStatus } from './notification-connection';
import { forgetOnSignOut, onSessionEnd } from '@/lib/stores/session-scoped';

const useSocketStatus = create<{ status: SocketStatus }>(() => ({ status: 'Disconnected' }));

let notify: ((message: NotificationMessage) => void) | undefined;

const connection = new NotificationConnection({
  root: notificationSocketRoot,
  readToken: () => readSettingText('token'),
  onStatus: (status) => useSocketStatus.setState({ status }),
  onSocket: (socket) => useAuthStore.getState().setSocket(socket),
  onMessage: (message) => {
    notify?.(message);
    useAuthStore.getState().addMessage(message);
  },
  // The signed-in user's read: a refused token renews there, and the renewal reconnects.
  checkSignIn: fetchCurrentUser,
});

onTokenRenewed(() => connection.tokenRenewed());
// Closed at once, not when the bells unmount: no message of the old session reaches the next.
onSessionEnd('notification socket', () => connection.stop(), connection);

let holders = 0;

export type NotificationSocketOptions = {
  /** The user's notification list has loaded. */
  ready: boolean;
  /** The desktop notification of a new message. */
  onNotification?: (message: NotificationMessage) => void;
};

export function useNotificationSocket({ ready, onNotification }: NotificationSocketOptions) {
  const user = useAuthStore((state) => state.user);
  const messages = useAuthStore((state) => state.messages);
  const socket = useAuthStore((state) => state.socket);
  const status = useSocketStatus((state) => state.status);

  useEffect(() => {
    notify = onNotification;
  }, [onNotification]);

  const userId = user?.id;
  const businessId = user?.businessId;
  useEffect(() => {
    holders += 1;
    if (userId && businessId && ready) connection.start({ id: userId, businessId });
    else connection.stop();
    return () => {
      holders -= 1;
      if (holders === 0) connection.stop();
    };
  }, [userId, businessId, ready]);

  return { status, messages, socket };
}

forgetOnSignOut('notification socket status', useSocketStatus);
