// The screen of "/notificaciones": every notification of the signed-in user
// by tab, opened one by one or marked read in a batch.

import * as Tabs from '@radix-ui/react-tabs';
import { TabsListBase } from '@/ui/tabs';
import { useQueryClient } from '@tanstack/react-query';
import { useState, type ReactNode } from 'react';
import { useNavigate } from 'react-router';
import { useAuthStore, type NotificationMessage } from '@/services/session/auth-store';
import { MessageAlert } from '@/ui/alert';
import { Badge } from '@/ui/badge';
import { LoadingButton } from '@/ui/button';
import { cn } from '@/ui/cn';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { SpinnerBox } from '@/ui/feedback';
import { Checkbox } from '@/ui/fields';
import { ListPager } from '@/ui/ListPager';
import { toast } from '@/lib/toast/toast-queue';
import { refreshAfterOpening, refreshNotifications, useMarkRead } from '../hooks/use-mark-read';
import { useNotificationCounts, useNotifications, type NotificationTab } from '../hooks/use-notifications';
import { markReadFailureSentence, sendMarkRead } from '../logic/mark-read';
import { notificationTime } from '../logic/notification-time';
import { notificationDescription, notificationTitle } from '../logic/notification-types';
import { notificationRoute } from '../logic/notification-route';
import { isRead } from '../logic/unread-list';
import { toggleSelection, type SelectedNotification } from '../logic/selection';
import { destinations } from '@/lib/destinations';

const crumbs = [
  { name: 'Home', path: '/' },
  { name: 'Notificaciones', path: destinations.notificaciones.href() },
];

export function NotificationsPage() {
  const navigate = useNavigate();
  const queryClient = useQueryClient();
  const userId = useAuthStore((state) => state.user?.id);
  const [tab, setTab] = useState<NotificationTab>('all');
  const [selection, setSelection] = useState<SelectedNotification[]>([]);
  const list = useNotifications({ tab });
  const counts = useNotificationCounts();
  const markSelected = useMarkRead();

  const changeTab = (value: string) => {
    setTab(value as NotificationTab);
    list.reset();
  };

  // Opening waits for the mark; a call that fails outright keeps the user here.
  const openRow = async (row: NotificationMessage) => {
    if (!isRead(row) && userId) {
      try {
        await sendMarkRead(userId, [row.notificationId], navigate);
      } catch {
        return;
      }
      void refreshNotifications(queryClient);
    }
    refreshAfterOpening(queryClient, row.notification?.type);
    navigate(notificationRoute(row));
  };

  const markSelectedRead = () =>
    markSelected.mutate(
      selection.map((entry) => entry.notificationId),
      {
        onSuccess: () => {
          setSelection([]);
          void refreshNotifications(queryClient);
        },
        onError: () => toast({ title: 'Error', description: markReadFailureSentence, variant: 'destructive', duration: 5000 }),
      },
    );

  return (
    <div className="mx-auto w-full max-w-5xl">
      <Breadcrumbs items={crumbs} />
      <PageHeader
        title="Notificaciones"
        actions={
          <LoadingButton loading={markSelected.isPending} disabled={selection.length === 0} onClick={markSelectedRead}>
            Marcar como leídas ({selection.length})
          </LoadingButton>
        }
      />
      <Tabs.Root value={tab} onValueChange={changeTab}>
        <TabsListBase aria-label="Notificaciones" className="mb-4 inline-flex gap-1 rounded-lg bg-slate-100 p-1">
          <TabTrigger value="all">
            Todos {counts.all > 0 && <Badge variant="secondary">{counts.all}</Badge>}
          </TabTrigger>
          <TabTrigger value="read">Leídos</TabTrigger>
          <TabTrigger value="unread">
            No leídos {counts.unread > 0 && <Badge variant="warning">{counts.unread}</Badge>}
          </TabTrigger>
        </TabsListBase>
      </Tabs.Root>
      <NotificationRows
        list={list}
        selection={selection}
        onToggle={(row) => setSelection((current) => toggleSelection(current, row))}
        onOpen={(row) => void openRow(row)}
      />
      <ListPager pagination={list} className="mt-4" />
    </div>
  );
}

function TabTrigger({ value, children }: { value: NotificationTab; children: ReactNode }) {
  return (
    <Tabs.Trigger
      value={value}
      className="inline-flex items-center gap-2 rounded-md px-3 py-1.5 text-sm font-medium text-slate-600 data-[state=active]:bg-white data-[state=active]:text-slate-900 data-[state=active]:shadow-sm"
    >
      {children}
    </Tabs.Trigger>
  );
}

type RowsProps = {
  list: ReturnType<typeof useNotifications>;
  selection: SelectedNotification[];
  onToggle: (row: NotificationMessage) => void;
  onOpen: (row: NotificationMessage) => void;
};

function NotificationRows({ list, selection, onToggle, onOpen }: RowsProps) {
  if (list.query.isError) {
    return <MessageAlert variant="destructive" message="Hubo un error al cargar las notificaciones. Por favor, intenta de nuevo más tarde." />;
  }
  if (list.query.isPending) return <SpinnerBox />;
  if (list.items.length === 0) return <p className="py-10 text-center text-sm text-slate-500">No hay notificaciones para mostrar...</p>;
  const now = new Date();
  return (
    <ul className="divide-y divide-slate-100 rounded-lg border border-slate-200 bg-white" data-testid="notification-rows">
      {list.items.map((row) => {
        const read = isRead(row);
        const title = notificationTitle(row);
        const description = notificationDescription(row);
        return (
          <li key={row.notificationId} className="flex items-center gap-3 px-4 py-3">
            <Checkbox
              aria-label={`Seleccionar ${title}`}
              disabled={read}
              checked={selection.some((entry) => entry.notificationId === row.notificationId)}
              onCheckedChange={() => onToggle(row)}
            />
            <button type="button" className="grid flex-1 gap-0.5 text-left" onClick={() => onOpen(row)}>
              <span className={cn('text-sm', read ? 'text-slate-600' : 'font-medium text-slate-900')}>{title}</span>
              {description && <span className="text-xs text-slate-500">{description}</span>}
            </button>
            <time className="shrink-0 text-xs text-slate-500" dateTime={row.createdAt}>
              {notificationTime(row.createdAt ?? row.notification?.createdAt, now)}
            </time>
          </li>
        );
      })}
    </ul>
  );
}
