import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { MemoryRouter, useLocation } from 'react-router';
import { invoke } from '@/platform/bridge';
import { useAuthStore, type NotificationMessage, type User } from '@/services/session/auth-store';
import { getToasts, resetToastsForTests } from '@/lib/toast/toast-queue';
import { NotificationBell } from './NotificationBell';

vi.mock('@/platform/bridge', () => ({ invoke: vi.fn() }));
// The socket has its own tests; here it only reports a status and the stored messages.
vi.mock('@/services/notification-socket/use-notification-socket', () => ({
  useNotificationSocket: () => ({ status: 'Connected', messages: useAuthStore((state) => state.messages), socket: null }),
}));

const row = (index: number, fields: Partial<NotificationMessage> = {}): NotificationMessage => ({
  id: `msg-${index}`,
  notificationId: `ntf-${index}`,
  status: 'unread',
  createdAt: new Date(Date.UTC(2026, 2, 1, 12, index)).toISOString(),
  notification: { type: 'pricing.csv.processed', payload: {}, title: index === 1 ? 'Precios listos' : undefined },
  ...fields,
});

let rows: NotificationMessage[] = [];
let markAnswer: unknown = { success: true, count: 1 };

function answerCommands() {
  vi.mocked(invoke).mockImplementation(async (cmd, args) => {
    if (cmd === 'execute_graphql_query') {
      return { error: null, result: { data: { data: { messaging_user_notifications: rows, messaging_user_notifications_aggregate: { aggregate: { count: rows.length } } } } } };
    }
    if (cmd === 'mark_all_read') {
      // Like the service: a success marks the rows, so the next load no longer lists them.
      const ids = (args as { params: { notificationIds: string[] } }).params.notificationIds;
      if (!(markAnswer as { error?: unknown }).error) rows = rows.map((entry) => (ids.includes(entry.notificationId) ? { ...entry, status: 'read' } : entry));
      return { error: null, result: { data: markAnswer } };
    }
    return null;
  });
}

function Location() {
  return <output data-testid="location">{useLocation().pathname + useLocation().search}</output>;
}

function renderBell() {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  render(
    <MemoryRouter initialEntries={['/ventas']}>
      <QueryClientProvider client={client}>
        <NotificationBell />
        <Location />
      </QueryClientProvider>
    </MemoryRouter>,
  );
}

const markCalls = () => vi.mocked(invoke).mock.calls.filter(([cmd]) => cmd === 'mark_all_read').map(([, args]) => args);

describe('NotificationBell', () => {
  beforeEach(() => {
    vi.mocked(invoke).mockReset();
    vi.spyOn(console, 'log').mockImplementation(() => {});
    vi.spyOn(console, 'error').mockImplementation(() => {});
    resetToastsForTests();
    useAuthStore.setState({ user: { id: 'usr-1', businessId: 'biz-1' } as User, messages: [] });
    markAnswer = { success: true, count: 1 };
    answerCommands();
  });

  it.each([
    [51, '+50'],
    [50, '50'],
  ])('shows %i unread messages as "%s", leaving the read ones out', async (count, badge) => {
    rows = [...Array.from({ length: count }, (_, index) => row(index)), row(99, { status: 'read' })];
    renderBell();
    expect(await screen.findByTestId('notification-badge')).toHaveTextContent(badge);
    expect(useAuthStore.getState().messages).toHaveLength(count);
    expect(useAuthStore.getState().messages[0].notificationId).toBe(`ntf-${count - 1}`);
  });

  it('lists the messages and marks them all read, emptying the list', async () => {
    rows = [row(1), row(2)];
    renderBell();
    await screen.findByTestId('notification-badge');
    await userEvent.click(screen.getByRole('button', { name: 'Notificaciones' }));
    const popover = await screen.findByTestId('notification-popover');
    expect(within(popover).getByText('Precios listos')).toBeInTheDocument();
    expect(within(popover).getByText('CSV de precios procesado')).toBeInTheDocument();
    expect(within(popover).getAllByText('El archivo CSV de precios ha sido procesado correctamente.')).toHaveLength(2);

    await userEvent.click(within(popover).getByRole('button', { name: 'Marcar todo como leído' }));
    expect(await within(popover).findByText('Sin notificaciones')).toBeInTheDocument();
    expect(within(popover).getByText('No tenés notificaciones pendientes')).toBeInTheDocument();
    expect(markCalls()).toEqual([
      { params: { userId: 'usr-1', notificationIds: ['ntf-2', 'ntf-1'] }, boUrl: expect.stringMatching(/\/api\/messaging\/notifications\/mark-all-as-read$/) },
    ]);
  });

  it('keeps the list and tells the failure when the service answers an error', async () => {
    rows = [row(1)];
    markAnswer = { error: 'refused', errorCode: 'NOTIFICATION_SERVICE_ERROR' };
    renderBell();
    await screen.findByTestId('notification-badge');
    await userEvent.click(screen.getByRole('button', { name: 'Notificaciones' }));
    await userEvent.click(await screen.findByRole('button', { name: 'Marcar todo como leído' }));
    await waitFor(() => expect(getToasts()[0]?.title).toBe('Error'));
    expect(getToasts()[0]).toMatchObject({ variant: 'destructive', duration: 5000 });
    expect(getToasts()[0].description).toMatch(/^No se pudo marcar como leídas las notificaciones\. \S/);
    expect(screen.getByTestId('notification-badge')).toHaveTextContent('1');

    // Opening it fails alike: the user stays where they were.
    await userEvent.click(screen.getByRole('button', { name: /Precios listos/ }));
    await waitFor(() => expect(getToasts()).toHaveLength(2));
    expect(screen.getByTestId('location')).toHaveTextContent('/ventas');
    expect(useAuthStore.getState().messages).toHaveLength(1);
  });

  it('opens a message at its route once it is marked read', async () => {
    rows = [row(1, { notification: { type: 'inventory.bulk.completed', warehouseId: 'w1', payload: { bulkId: 'b1' } } }), row(2)];
    renderBell();
    await screen.findByTestId('notification-badge');
    await userEvent.click(screen.getByRole('button', { name: 'Notificaciones' }));
    await userEvent.click(await screen.findByRole('button', { name: /Actualización de inventario finalizada/ }));
    await waitFor(() => expect(screen.getByTestId('location')).toHaveTextContent('/inventario/local/w1/b1'));
    expect(markCalls().at(-1)).toMatchObject({ params: { userId: 'usr-1', notificationIds: ['ntf-1'] } });
    expect(useAuthStore.getState().messages.map((message) => message.notificationId)).toEqual(['ntf-2']);
    expect(screen.queryByTestId('notification-popover')).not.toBeInTheDocument();
  });
});
