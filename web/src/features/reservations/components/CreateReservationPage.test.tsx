process.env.TZ = 'America/Argentina/Buenos_Aires';

import { fireEvent, screen, waitFor, within } from '@testing-library/react';
import { renderInShell } from '@/test/layout-test-support';
import { BffClient } from '@/services/bff-client';
import { CreateReservationPage } from './CreateReservationPage';

vi.mock('@/services/bff-client', () => ({ BffClient: { get: vi.fn(), post: vi.fn() } }));

const court = { id: 'c1', name: 'Cancha de pádel', warehouseId: 'wh-centro', maxConcurrent: 2, isEnabled: true, isRemoved: false };
const service = (id: string, name: string, price: string, reservablesInfo: unknown[] = []) => ({ id, name, price, serviceDuration: 60, hasInitialPayment: false, isEnabled: true, isRemoved: false, warehouseId: 'wh-centro', reservablesInfo });
const answers: Record<string, unknown> = {
  '/api/v1/reservations/services': { data: [service('s2', 'Alquiler de cancha', '12000.00', [{ reservableId: 'c1' }]), service('s1', 'Clase', '0')], total: 2 },
  '/api/v1/reservations/reservable-items': { data: [court], total: 1 },
  '/api/v1/warehouses': { data: [{ id: 'wh-centro', name: 'Local Centro' }], total: 1 },
  '/api/v1/reservations/available-slots': [
    { start: '21:00', end: '22:00', availableCapacity: 1, maxCapacity: 2 },
    { startTime: '22:00', endTime: '23:00', availableCapacity: 0, maxCapacity: 2 },
  ],
};

beforeEach(() => {
  vi.clearAllMocks();
  vi.mocked(BffClient.get).mockImplementation(async ({ url }) => answers[url]);
  // "Today" is a week before the booked Monday: a day before today is refused.
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(new Date(2025, 2, 10, 9));
});
afterEach(() => {
  vi.useRealTimers();
});

const slotDays = () =>
  vi.mocked(BffClient.get).mock.calls.filter(([request]) => request.url === '/api/v1/reservations/available-slots').map(([request]) => (request.params as { date: string }).date);

async function pickTime(label: string, hour: string, minute: string) {
  fireEvent.click(screen.getByRole('button', { name: label }));
  fireEvent.click(await screen.findByRole('button', { name: `Hora ${hour}` }));
  fireEvent.click(screen.getByRole('button', { name: `Min ${minute}` }));
  fireEvent.keyDown(document.activeElement ?? document.body, { key: 'Escape' });
  await waitFor(() => expect(screen.queryByRole('button', { name: 'Hora 00' })).toBeNull());
}

describe('creating a reservation', { timeout: 60000 }, () => {
  it('offers the day\'s free slots per resource: a full one cannot be taken; a typed span over it only warns', async () => {
    renderInShell(<CreateReservationPage />, { path: '/reservas/crear?date=2025-03-17' });
    expect(await screen.findByText(/Estás creando una reserva para el lunes, 17 de marzo de 2025\./)).toBeTruthy();
    expect(screen.getByText('No hay cliente o local seleccionado. Por favor, selecciona un cliente y un local para continuar.')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Agregar local' }));
    fireEvent.click(await screen.findByText('Local Centro'));
    // The services come by id; a price of 0 is not shown.
    const offered = await screen.findAllByRole('button', { pressed: false, name: /Clase|Alquiler de cancha/ });
    expect(offered.map((entry) => entry.textContent)).toEqual(['Clase', 'Alquiler de cancha$ 12.000,00']);
    fireEvent.click(offered[1]);

    const card = await screen.findByTestId('resource-card-c1');
    const full = await within(card).findByRole('button', { name: /22:00 - 23:00/ });
    expect([(full as HTMLButtonElement).disabled, full.textContent]).toEqual([true, '22:00 - 23:000/2Lleno']);
    const free = within(card).getByRole('button', { name: /21:00 - 22:00/ });
    fireEvent.click(free);
    expect(free.getAttribute('aria-pressed')).toBe('true');
    expect(screen.getByText('Debes seleccionar un cliente')).toBeTruthy();
    expect((screen.getByRole('button', { name: 'Crear reserva' }) as HTMLButtonElement).disabled).toBe(true);
    expect(vi.mocked(BffClient.get).mock.calls.some(([request]) => request.url === '/api/v1/reservations/available-slots' && JSON.stringify(request.params) === JSON.stringify({ serviceId: 's2', reservableItemId: 'c1', date: '2025-03-17' }))).toBe(true);

    fireEvent.click(within(card).getByRole('switch'));
    expect(await within(card).findByText('Seleccioná el horario de inicio y fin')).toBeTruthy();
    await pickTime('Inicio', '21', '30');
    await pickTime('Fin', '22', '15');
    expect(within(card).getByText('El horario seleccionado se solapa con un turno ocupado.')).toBeTruthy();
    await pickTime('Fin', '21', '30');
    expect(within(card).getByText('La hora de fin debe ser posterior a la hora de inicio.')).toBeTruthy();
  });

  it('asks free slots only for a whole typed day, never for a year read from its first digits, and refuses a day before today', async () => {
    renderInShell(<CreateReservationPage />, { path: '/reservas/crear' });
    fireEvent.click(await screen.findByRole('button', { name: 'Agregar local' }));
    fireEvent.click(await screen.findByText('Local Centro'));
    fireEvent.click((await screen.findAllByRole('button', { pressed: false, name: /Alquiler de cancha/ }))[0]);
    const field = await screen.findByRole('textbox', { name: 'Fecha de la reserva...' });
    const typed = '18/03/2025';
    for (let length = 1; length <= typed.length; length += 1) fireEvent.change(field, { target: { value: typed.slice(0, length) } });
    await screen.findByTestId('resource-card-c1');
    expect(new Set(slotDays())).toEqual(new Set(['2025-03-18']));

    fireEvent.change(field, { target: { value: '09/03/2025' } });
    expect(await screen.findByText('La fecha no puede ser anterior al 10/03/2025')).toBeTruthy();
    expect(screen.queryByTestId('resource-card-c1')).toBeNull();
    expect(new Set(slotDays())).toEqual(new Set(['2025-03-18']));
  });
});
