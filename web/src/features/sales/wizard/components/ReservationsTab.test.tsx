process.env.TZ = 'America/Argentina/Buenos_Aires';

import { cleanup, render, screen } from '@testing-library/react';
import { useWizardOrder } from '../hooks/wizard-order';
import { ReservationsTab } from './ReservationsTab';

vi.mock('@/platform/bridge', () => ({ invoke: vi.fn() }));

// The reservations list answers its amounts as texts with a decimal point.
const listed = {
  id: 'res-1',
  warehouseId: 'wh-1',
  price: '8000.00',
  initialPayment: '1500.50',
  startReservation: '2026-12-10T10:00:00',
  reservations_service: { id: 'srv-1', name: 'Corte de pelo' },
  reservations_reservable_item: { id: 'itm-1', name: 'Sillón 1' },
};
vi.mock('@/services/reservations/use-reservations', () => ({
  useReservations: () => ({ query: { isLoading: false, isError: false }, items: [listed] }),
}));

afterEach(cleanup);

describe('the wizard\'s reservations tab', () => {
  it('shows the amounts the list answers as they are', () => {
    useWizardOrder.setState({ buyerId: 'buy-1', buyerIsDefault: false, reservationOrderItems: [] });
    render(<ReservationsTab />);
    expect(screen.getByText('Precio: $ 8.000,00')).toBeTruthy();
    expect(screen.getByText('Pago inicial: $ 1.500,50')).toBeTruthy();
  });

  it('shows the reservation at the wall time it was booked for', () => {
    useWizardOrder.setState({ buyerId: 'buy-1', buyerIsDefault: false, reservationOrderItems: [] });
    render(<ReservationsTab />);
    expect(screen.getByText('Fecha de reserva: 10/12/2026')).toBeTruthy();
    expect(screen.getByText('Hora de reserva: 10:00hs')).toBeTruthy();
  });
});
