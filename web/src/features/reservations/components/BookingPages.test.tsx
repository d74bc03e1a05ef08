import { act, fireEvent, screen } from '@testing-library/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { BffClient } from '@/services/bff-client';
import { renderInShell } from '@/test/layout-test-support';
import { getErrorMessage } from '@/lib/errors/error-messages';
import { CallFailure, statusFailure } from '@/lib/errors/failure';
import { CreateBookingPage } from './BookingPages';

// What renders on each key is counted on the sections a key does not change:
// the shop field and the services' check boxes.
const renders = vi.hoisted(() => ({ shop: 0, checks: 0 }));

vi.mock('@/ui/pickers/warehouse-pickers', () => ({
  WarehouseChoiceField: ({ onChange }: { onChange: (shop: { id: string; name: string }) => void }) => {
    renders.shop++;
    return (
      <button type="button" onClick={() => onChange({ id: 'wh-centro', name: 'Local Centro' })}>
        Local
      </button>
    );
  },
}));
vi.mock('@/ui/fields', async (original) => {
  const fields = await original<typeof import('@/ui/fields')>();
  return {
    ...fields,
    Checkbox: (props: Parameters<typeof fields.Checkbox>[0]) => {
      renders.checks++;
      return <fields.Checkbox {...props} />;
    },
  };
});
vi.mock('@/services/bff-client', () => ({ BffClient: { get: vi.fn(), post: vi.fn() } }));

const services = [
  { id: 's1', name: 'Clase de yoga', price: '0', serviceDuration: 60, hasInitialPayment: false, isEnabled: true, isRemoved: false, warehouseId: 'wh-centro', reservablesInfo: [] },
  { id: 's2', name: 'Masaje', price: '9000.00', serviceDuration: 60, hasInitialPayment: false, isEnabled: true, isRemoved: false, warehouseId: 'wh-centro', reservablesInfo: [] },
];

beforeEach(() => {
  vi.clearAllMocks();
  vi.mocked(BffClient.get).mockResolvedValue({ data: services, total: services.length });
});

describe('the booking page: a key in the name renders only what shows the name', () => {
  it('writes the address from the name, and draws neither the shop nor the services again', async () => {
    renderInShell(<CreateBookingPage />, { path: '/reservas/booking/crear' });
    await screen.findByText('Masaje');
    const name = screen.getByLabelText(/Nombre/) as HTMLInputElement;
    const before = { ...renders };
    for (const key of 'Yoga Sur') {
      await act(async () => {
        fireEvent.change(name, { target: { value: name.value + key } });
      });
    }
    expect((screen.getByLabelText(/Endpoint/) as HTMLInputElement).value).toBe('yoga-sur');
    expect(renders).toEqual(before);

    // The kept sections still answer: a service ticked is ticked.
    const masaje = screen.getAllByRole('checkbox')[1];
    fireEvent.click(masaje);
    expect(masaje.getAttribute('aria-checked')).toBe('true');
  });
});

describe('the booking page\'s failure line', () => {
  const lead = 'Hubo un error al crear la pagina de booking';
  // The answer's own code as it comes (this page has no table of codes), never the server's
  // message; a call that got no answer says what became of it, never its code's name.
  it.each([
    ['a lost answer', new CallFailure('Empty reply from server', 'unanswered_write'), `${lead}: ${getErrorMessage('UNANSWERED_WRITE')}`],
    ['an answer\'s code', statusFailure('HTTP 409 — The endpoint is in use', 409, '{"message":"The endpoint is in use","errorCode":"DUPLICATE_ITEM"}'), `${lead}: DUPLICATE_ITEM. Por favor, intente nuevamente`],
    ['a failure that names nothing', new Error('The endpoint is in use'), `${lead}: UNKNOWN_ERROR. Por favor, intente nuevamente`],
  ])('%s', async (_case, failure, expected) => {
    vi.mocked(BffClient.post).mockRejectedValueOnce(failure);
    renderInShell(<CreateBookingPage />, { path: '/reservas/booking/crear' });
    await screen.findByText('Masaje');
    fireEvent.click(screen.getByRole('button', { name: 'Local' }));
    fireEvent.change(screen.getByLabelText(/Nombre/), { target: { value: 'Yoga Sur' } });
    await act(async () => {
      fireEvent.click(screen.getByRole('button', { name: 'Crear booking' }));
    });
    expect(await screen.findByText(expected)).toBeInTheDocument();
    expect(document.body.textContent).not.toMatch(/The endpoint|Empty reply|UNANSWERED_WRITE/);
  });
});
