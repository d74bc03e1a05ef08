import { fireEvent, screen, waitFor } from '@testing-library/react';
import { renderInShell } from '@/test/layout-test-support';
import { coreApiClient } from '@/services/core-api-client';
import type { TreasuryCheque } from '@/services/treasury/cheque-register';
import { toast } from '@/lib/toast/toast-queue';
import { ChequeCancelDialog } from './ChequeCancelDialog';

vi.mock('@/platform/invoke-command', () => ({ invokeCommand: vi.fn() }));
vi.mock('@/lib/toast/toast-queue', () => ({ toast: vi.fn() }));
vi.mock('@/services/core-api-client', async (original) => ({
  ...(await original<typeof import('@/services/core-api-client')>()),
  coreApiClient: { post: vi.fn(), put: vi.fn() },
}));

const split: TreasuryCheque = {
  id: 'chk-1',
  checkNumber: '60010001',
  checkType: 'paper-check',
  amount: '600.00',
  origin: 'third-party',
  depositId: 'dep-1',
  rel_deposit: {
    id: 'dep-1',
    rel_buyer: { name: 'Ana', lastName: 'Pérez' },
    paymentMethods: [
      { amount: '600.00', checkInfo: [{ checkNumber: '60010001', amount: '600.00' }] },
      { amount: '400.00', checkInfo: [] },
    ],
    collections: [{ id: 'col-1', collection_allocations: [{ origin: 'ORDER', originId: 'ord-1', amount: '700.00' }, { origin: 'ORDER', originId: 'ord-2', amount: '300.00' }] }],
  },
};

describe('cancelling a cheque', () => {
  beforeEach(() => {
    vi.clearAllMocks();
    vi.mocked(coreApiClient.put).mockResolvedValue({ data: { isFailure: false }, status: 200, headers: new Headers() });
  });

  it('takes the deficit from the chosen order and sends it once', async () => {
    const onClose = vi.fn();
    renderInShell(<ChequeCancelDialog cheque={split} onClose={onClose} />);
    const cancel = await screen.findByRole('button', { name: 'Cancelar cheque' });
    expect(cancel).toBeDisabled();
    fireEvent.change(screen.getByLabelText('Monto a desasignar (máximo: $ 600,00)'), { target: { value: '700' } });
    expect(screen.getByText('Desasignando: $ 600,00')).toBeInTheDocument();
    expect(cancel).toBeEnabled();
    fireEvent.click(cancel);
    fireEvent.click(cancel);
    await waitFor(() => expect(onClose).toHaveBeenCalled());
    expect(coreApiClient.put).toHaveBeenCalledTimes(1);
    expect(coreApiClient.put).toHaveBeenCalledWith('/treasury/checks/chk-1/cancel', { orders: [{ orderId: 'ord-1', amount: '600,00' }], purchases: null });
    expect(toast).toHaveBeenCalledWith(expect.objectContaining({ title: 'Cheque cancelado', description: 'El cheque número 60010001 ha sido cancelado correctamente.' }));
  });

  it('cancels only the expense of a received cheque given on to one, leaving its collection', async () => {
    renderInShell(<ChequeCancelDialog cheque={{ ...split, expenseId: 'exp-1', rel_expense: { id: 'exp-1', type: 'Alquiler' } }} onClose={vi.fn()} />);
    expect(await screen.findByRole('heading', { name: 'Cancelar cheque de gasto' })).toBeInTheDocument();
    const next = screen.getByRole('button', { name: 'Continuar' });
    expect(next).toBeDisabled();
    fireEvent.click(screen.getByText('Solo cancelar el gasto'));
    fireEvent.click(next);
    await waitFor(() => expect(coreApiClient.put).toHaveBeenCalledWith('/treasury/checks/chk-1/cancel', { orders: null, purchases: null, shouldCancelSource: false }));
  });

  it('opens the cheque\'s collection inside the page, without reloading the window', async () => {
    renderInShell(<ChequeCancelDialog cheque={{ ...split, expenseId: 'exp-1', rel_expense: { id: 'exp-1', type: 'Alquiler' } }} onClose={vi.fn()} />);
    fireEvent.click(await screen.findByRole('link', { name: 'dep-1' }));
    expect(screen.getByTestId('path')).toHaveTextContent('/cobros');
  });
});
