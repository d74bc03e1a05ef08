// The header's bell: the user's unread notifications, live from the socket.

import * as Popover from '@radix-ui/react-popover';
import { useQueryClient } from '@tanstack/react-query';
import { Bell } from 'lucide-react';
import { useEffect, useState } from 'react';
import { useNavigate } from 'react-router';
import { formatInstant } from '@/lib/format/dates';
import type { SocketStatus } from '@/services/notification-socket/notification-connection';
import { useNotificationSocket } from '@/services/notification-socket/use-notification-socket';
import { useAuthStore, type NotificationMessage } from '@/services/session/auth-store';
import { LoadingButton } from '@/ui/button';
import { cn } from '@/ui/cn';
import { refreshAfterOpening, refreshNotifications, toastMarkReadFailure, useMarkRead } from '../hooks/use-mark-read';
import { useNotifications } from '../hooks/use-notifications';
import { setLoadedNotifications } from '../logic/loaded-notifications';
import { notificationDescription, notificationTitle } from '../logic/notification-types';
import { notificationRoute } from '../logic/notification-route';
import { showDesktopNotification } from '../logic/show-desktop-notification';
import { badgeText, buildUnreadList, isRead } from '../logic/unread-list';
import { destinations } from '@/lib/destinations';

const iconTone: Record<SocketStatus, string> = {
  Connected: 'text-slate-700',
  Reconnecting: 'text-slate-400',
  Disconnected: 'text-red-600',
  Error: 'text-red-300',
};

const timePattern = "dd/MM/yyyy HH:mm'hs'";

export function NotificationBell() {
  const navigate = useNavigate();
  const queryClient = useQueryClient();
  const { query, items } = useNotifications();
  const ready = query.isSuccess;
  const { status, messages } = useNotificationSocket({ ready, onNotification: showDesktopNotification });
  const setMessages = useAuthStore((state) => state.setMessages);
  const [open, setOpen] = useState(false);
  const markAll = useMarkRead();
  const markOne = useMarkRead();

  // After every load the list is rebuilt from the rows; the loaded ids tell the
  // desktop notification which messages are not new.
  const loadedAt = query.dataUpdatedAt;
  useEffect(() => {
    if (!query.isSuccess) return;
    setLoadedNotifications(items.map((row) => row.notificationId));
    setMessages(buildUnreadList(items, useAuthStore.getState().messages));
    // `items` is rebuilt each render; the load time says when it changed.
  }, [loadedAt, query.isSuccess]);

  const unread = messages.filter((message) => !isRead(message));

  const markAllRead = () =>
    markAll.mutate(
      unread.map((message) => message.notificationId),
      {
        onSuccess: () => {
          setMessages([]);
          void refreshNotifications(queryClient);
        },
        onError: toastMarkReadFailure,
      },
    );

  const openMessage = (message: NotificationMessage) =>
    markOne.mutate([message.notificationId], {
      onSuccess: () => {
        setMessages(useAuthStore.getState().messages.filter((held) => held.notificationId !== message.notificationId));
        void refreshNotifications(queryClient);
        refreshAfterOpening(queryClient, message.notification?.type);
        setOpen(false);
        navigate(notificationRoute(message));
      },
      onError: toastMarkReadFailure,
    });

  return (
    <Popover.Root open={open} onOpenChange={setOpen}>
      <Popover.Trigger asChild>
        <button
          type="button"
          aria-label="Notificaciones"
          data-testid="notification-bell"
          data-status={status}
          className="relative inline-flex h-9 w-9 items-center justify-center rounded-full hover:bg-slate-100"
        >
          <Bell className={cn('h-5 w-5', iconTone[status])} aria-hidden />
          {unread.length > 0 && (
            <span
              data-testid="notification-badge"
              className="absolute -right-1 -top-1 min-w-5 rounded-full bg-red-600 px-1 text-center text-[11px] font-semibold leading-5 text-white"
            >
              {badgeText(unread.length)}
            </span>
          )}
        </button>
      </Popover.Trigger>
      <Popover.Portal>
        <Popover.Content
          align="end"
          sideOffset={8}
          className="z-50 flex w-80 flex-col rounded-lg border border-slate-200 bg-white text-slate-900 shadow-lg"
          data-testid="notification-popover"
        >
          <div className="flex items-center justify-between gap-2 border-b border-slate-200 px-4 py-3">
            <h2 className="text-sm font-semibold">Notificaciones</h2>
            {unread.length > 0 && (
              <LoadingButton variant="link" size="sm" className="h-auto px-0" loading={markAll.isPending} onClick={markAllRead}>
                Marcar todo como leído
              </LoadingButton>
            )}
          </div>
          <div className="max-h-[350px] overflow-y-auto">
            {unread.length === 0 ? (
              <div className="px-4 py-8 text-center">
                <p className="text-sm font-medium">Sin notificaciones</p>
                <p className="text-sm text-slate-500">No tenés notificaciones pendientes</p>
              </div>
            ) : (
              <ul className="divide-y divide-slate-100">
                {unread.map((message) => (
                  <li key={message.notificationId}>
                    <button
                      type="button"
                      className="grid w-full gap-0.5 px-4 py-3 text-left hover:bg-slate-50 disabled:opacity-60"
                      disabled={markOne.isPending}
                      onClick={() => openMessage(message)}
                    >
                      <span className={cn('text-sm', !isRead(message) && 'font-medium')}>{notificationTitle(message)}</span>
                      {notificationDescription(message) && (
                        <span className="line-clamp-2 text-xs text-slate-500">{notificationDescription(message)}</span>
                      )}
                      <span className="text-xs text-slate-400">
                        {formatInstant(message.createdAt ?? message.notification?.createdAt, timePattern)}
                      </span>
                    </button>
                  </li>
                ))}
              </ul>
            )}
          </div>
          <div className="border-t border-slate-200 p-2">
            <button
              type="button"
              className="w-full rounded-md py-1.5 text-center text-sm text-sky-700 hover:bg-slate-50"
              onClick={() => {
                setOpen(false);
                navigate(destinations.notificaciones.href());
              }}
            >
              Ver todas las notificaciones
            </button>
          </div>
        </Popover.Content>
      </Popover.Portal>
    </Popover.Root>
  );
}
