// The signed-in user's notifications (GraphQL "messaging_user_notifications"),
// newest first: the whole unread-and-read list for the bell, pages of ten per
// tab for the notifications page, and the three tab counts.

import { useQuery } from '@tanstack/react-query';
import { useNavigate } from 'react-router';
import { queryKeys } from '@/lib/query-keys';
import { whereBoth, type Operator } from '@/services/graphql/query-params';
import { countOf, fetchGraphql, graphqlCallArgs, useGraphqlList } from '@/services/graphql/use-graphql-list';
import { defaultPageSize } from '@/services/graphql/use-pagination';
import { useAuthStore, type NotificationMessage } from '@/services/session/auth-store';

export const notificationsTable = 'messaging_user_notifications';

export const notificationFields = [
  'id',
  'notificationId',
  'userId',
  'businessId',
  'status',
  'createdAt',
  'notification { id businessId userId warehouseId type title level payload createdAt }',
];

export type NotificationTab = 'all' | 'read' | 'unread';

const freshFor = 1_000;

const userCondition = (userId: string) => whereBoth('userId', '_eq', '$userId', userId, 'String');

/** The status condition of a tab, as rows and count condition alike. */
export function tabOperators(tab: NotificationTab): Operator[] {
  if (tab === 'read') return whereBoth('status', '_eq', '$status', 'read', 'String');
  if (tab === 'unread') return whereBoth('status', '_neq', '$status', 'read', 'String');
  return [];
}

const newestFirst: Operator = { operator: 'order_by', fieldName: 'createdAt', value: 'desc' };

export type NotificationsOptions = {
  /** Pages of ten with the tab's condition (the notifications page); else the whole list (the bell). */
  tab?: NotificationTab;
};

export function useNotifications({ tab }: NotificationsOptions = {}) {
  const user = useAuthStore((state) => state.user);
  const userId = user?.id ?? '';
  return useGraphqlList<NotificationMessage>({
    queryKey: queryKeys.notifications,
    queryName: 'getNotifications',
    tableName: notificationsTable,
    fields: notificationFields,
    operators: [...userCondition(userId), ...(tab ? tabOperators(tab) : []), newestFirst],
    hasBusiness: true,
    hasPagination: tab !== undefined,
    extraKey: [tab ?? 'bell', userId],
    staleTime: freshFor,
    enabled: Boolean(user?.id && user.businessId),
  });
}

export type NotificationCounts = { all: number; read: number; unread: number };

const noCounts: NotificationCounts = { all: 0, read: 0, unread: 0 };

// A count asks for the rows too (the paged form), one page of ids; only the aggregate is read.
function countCall(queryName: string, userId: string, businessId: string, tab: NotificationTab) {
  const read = {
    queryName,
    tableName: notificationsTable,
    fields: ['id'],
    operators: [...userCondition(userId), ...tabOperators(tab)],
    hasBusiness: true,
    hasPagination: true,
  };
  return graphqlCallArgs(read, businessId, defaultPageSize, 0);
}

export function useNotificationCounts(): NotificationCounts {
  const navigate = useNavigate();
  const user = useAuthStore((state) => state.user);
  const userId = user?.id;
  const businessId = user?.businessId;
  const query = useQuery({
    queryKey: [queryKeys.notifications, 'counts', businessId, userId],
    queryFn: async (): Promise<NotificationCounts> => {
      const ask = (name: string, tab: NotificationTab) =>
        fetchGraphql(countCall(name, userId!, businessId!, tab), navigate).then((data) => countOf(data, notificationsTable));
      const [all, read, unread] = await Promise.all([
        ask('getNotificationCountAll', 'all'),
        ask('getNotificationCountRead', 'read'),
        ask('getNotificationCountUnread', 'unread'),
      ]);
      return { all, read, unread };
    },
    staleTime: freshFor,
    enabled: Boolean(userId && businessId),
  });
  return userId ? (query.data ?? noCounts) : noCounts;
}
