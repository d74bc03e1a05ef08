import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { cleanup, render, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { MemoryRouter, useLocation } from 'react-router';
import { invoke } from '@/platform/bridge';
import type { Operator } from '@/services/graphql/query-params';
import { useAuthStore, type NotificationMessage, type User } from '@/services/session/auth-store';
import { getToasts, resetToastsForTests } from '@/lib/toast/toast-queue';
import { NotificationsPage } from './NotificationsPage';

vi.mock('@/platform/bridge', () => ({ invoke: vi.fn() }));

const rows: NotificationMessage[] = [
  { notificationId: 'n1', status: 'unread', createdAt: '2026-03-01T10:00:00Z', notification: { type: 'board.task.assigned', payload: { boardId: 'bd1' } } },
  { notificationId: 'n2', status: 'read', createdAt: '2026-02-01T10:00:00Z', notification: { type: 'pricing.bulk.completed', title: 'Precios al día' } },
];

type GraphqlCall = { params: { queryName: string; operators: Operator[] } };
let markAnswer: unknown;

function answerCommands() {
  vi.mocked(invoke).mockImplementation(async (cmd, args) => {
    if (cmd === 'mark_all_read') return { error: null, result: { data: markAnswer } };
    const { queryName, operators } = (args as GraphqlCall).params;
    const status = operators.find((entry) => entry.fieldName === 'status');
    const listed = rows.filter((row) => !status || (status.operation === '_eq' ? row.status === 'read' : row.status !== 'read'));
    const count = { getNotificationCountAll: 2, getNotificationCountRead: 1, getNotificationCountUnread: 1 }[queryName] ?? listed.length;
    return { error: null, result: { data: { data: { messaging_user_notifications: listed, messaging_user_notifications_aggregate: { aggregate: { count } } } } } };
  });
}

function Location() {
  return <output data-testid="location">{useLocation().pathname}</output>;
}

function renderPage() {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  render(
    <MemoryRouter initialEntries={['/notificaciones']}>
      <QueryClientProvider client={client}>
        <NotificationsPage />
        <Location />
      </QueryClientProvider>
    </MemoryRouter>,
  );
}

const batchButton = () => screen.getByRole('button', { name: /Marcar como leídas/ });

describe('NotificationsPage', () => {
  beforeEach(() => {
    vi.mocked(invoke).mockReset();
    vi.spyOn(console, 'log').mockImplementation(() => {});
    vi.spyOn(console, 'error').mockImplementation(() => {});
    resetToastsForTests();
    useAuthStore.setState({ user: { id: 'usr-1', businessId: 'biz-1' } as User });
    markAnswer = { success: true, count: 1 };
    answerCommands();
  });

  it('ticks only unread rows and keeps the selection across tabs', async () => {
    renderPage();
    expect(await screen.findByRole('checkbox', { name: 'Seleccionar Precios al día' })).toBeDisabled();
    expect(batchButton()).toHaveTextContent('Marcar como leídas (0)');
    expect(batchButton()).toBeDisabled();
    expect(screen.getByRole('tab', { name: /Todos/ })).toHaveTextContent('Todos 2');

    await userEvent.click(screen.getByRole('checkbox', { name: 'Seleccionar Tarea asignada' }));
    expect(batchButton()).toHaveTextContent('(1)');
    await userEvent.click(screen.getByRole('tab', { name: 'Leídos' }));
    expect(await screen.findByText('Precios al día')).toBeInTheDocument();
    await waitFor(() => expect(screen.queryByText('Tarea asignada')).not.toBeInTheDocument());
    expect(batchButton()).toHaveTextContent('(1)');
    expect(batchButton()).toBeEnabled();
  });

  it('marks the selection read, and keeps it when the answer carries an error', async () => {
    renderPage();
    await userEvent.click(await screen.findByRole('checkbox', { name: 'Seleccionar Tarea asignada' }));
    markAnswer = { error: { message: 'boom' } };
    await userEvent.click(batchButton());
    await waitFor(() => expect(getToasts()[0]).toMatchObject({ title: 'Error', description: 'No se pudo marcar como leídas las notificaciones.', variant: 'destructive', duration: 5000 }));
    expect(batchButton()).toHaveTextContent('(1)');

    markAnswer = { success: true, count: 1 };
    await userEvent.click(batchButton());
    await waitFor(() => expect(batchButton()).toHaveTextContent('(0)'));
    const marks = vi.mocked(invoke).mock.calls.filter(([cmd]) => cmd === 'mark_all_read');
    expect(marks.at(-1)?.[1]).toMatchObject({ params: { userId: 'usr-1', notificationIds: ['n1'] } });
  });

  it('opens an unread row after marking it, and a read one at once', async () => {
    renderPage();
    await userEvent.click(await screen.findByText('Tarea asignada'));
    await waitFor(() => expect(screen.getByTestId('location')).toHaveTextContent('/tableros/bd1'));
    await userEvent.click(screen.getByText('Precios al día'));
    await waitFor(() => expect(screen.getByTestId('location')).toHaveTextContent('/precios/aumento-masivo'));
    expect(vi.mocked(invoke).mock.calls.filter(([cmd]) => cmd === 'mark_all_read')).toHaveLength(1);
  });

  it('tells a failed read and an empty list apart', async () => {
    vi.mocked(invoke).mockResolvedValue({ error: { message: 'HTTP 500' }, result: null });
    renderPage();
    expect(await screen.findByText('Hubo un error al cargar las notificaciones. Por favor, intenta de nuevo más tarde.')).toBeInTheDocument();
    cleanup();
    vi.mocked(invoke).mockResolvedValue({ error: null, result: { data: { data: { messaging_user_notifications: [] } } } });
    renderPage();
    expect(await screen.findByText('No hay notificaciones para mostrar...')).toBeInTheDocument();
  });
});
