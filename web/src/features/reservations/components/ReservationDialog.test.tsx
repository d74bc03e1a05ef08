process.env.TZ = 'America/Argentina/Buenos_Aires';

import { fireEvent, screen, waitFor } from '@testing-library/react';
import { renderInShell } from '@/test/layout-test-support';
import { salesWizardOrder } from '@/services/sales/sales-wizard-order';
import { BffClient } from '@/services/bff-client';
import { ReservationDialog } from './ReservationDialog';

vi.mock('@/services/bff-client', () => ({ BffClient: { get: vi.fn(), post: vi.fn(), put: vi.fn() } }));

const buyer = { id: 'buy-ana', name: 'Ana', lastName: 'Pérez', email: 'ana@correo.com.ar', identificationType: 'dni', identificationNumber: '30123456', taxCondition: null, buyers_addresses: [] };
const detail = (fields: Record<string, unknown>) => ({
  id: 'rsv-1',
  status: 'requested',
  channel: 'desktop',
  startReservation: '2025-03-17T22:00:00',
  endReservation: '2025-03-17T23:00:00',
  serviceId: 's1',
  serviceName: 'Alquiler de cancha',
  reservableItemId: 'c1',
  reservableItemName: 'Cancha de pádel',
  warehouseId: 'wh-centro',
  price: '8000.00',
  initialPayment: '2000.00',
  remainingAmount: '0.00',
  buyer,
  ...fields,
});

beforeEach(() => vi.clearAllMocks());

describe('the reservation details', { timeout: 30000 }, () => {
  it('shows the booked wall time; a counter reservation offers "Marcar en curso", sent once', async () => {
    vi.mocked(BffClient.get).mockResolvedValue(detail({}));
    vi.mocked(BffClient.put).mockResolvedValue({});
    renderInShell(<ReservationDialog reservationId="rsv-1" onClose={() => undefined} />);
    expect(await screen.findByText('17/marzo/2025 22:00hs')).toBeTruthy();
    expect(screen.getByText('La reserva debe estar terminada para poder pagar')).toBeTruthy();
    expect(screen.queryByText('Confirmar')).toBeNull();
    const step = screen.getByRole('button', { name: 'Marcar en curso' });
    fireEvent.click(step);
    fireEvent.click(step);
    await waitFor(() => expect(BffClient.put).toHaveBeenCalledTimes(1));
    // No body at all, not even {}.
    expect(vi.mocked(BffClient.put).mock.calls[0][0]).toEqual({ url: '/api/v1/reservations/rsv-1/on-going', withoutBody: true });
  });

  it('a finished one is charged through the wizard for its price less the deposit', async () => {
    vi.mocked(BffClient.get).mockResolvedValue(detail({ status: 'delivered' }));
    renderInShell(<ReservationDialog reservationId="rsv-1" onClose={() => undefined} />);
    fireEvent.click(await screen.findByRole('button', { name: 'Pagar reserva' }));
    await waitFor(() => expect(screen.getByTestId('path').textContent).toContain('/ventas/crear'));
    expect(salesWizardOrder.getState().reservationOrderItems.map((line) => line.finalPrice)).toEqual([6000]);
  });

  it.each([
    ['completed', 'ord-1'],
    ['delivered', 'ord-1'],
  ])('a %s reservation paid by an order is not charged again', async (status, orderId) => {
    vi.mocked(BffClient.get).mockResolvedValue(detail({ status, orderId }));
    renderInShell(<ReservationDialog reservationId="rsv-1" onClose={() => undefined} />);
    expect(await screen.findByText('La reserva ya está paga')).toBeTruthy();
    expect((screen.getByRole('button', { name: 'Pagar reserva' }) as HTMLButtonElement).disabled).toBe(true);
  });
});
