import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { cleanup, render, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { coreApiClient } from '@/services/core-api-client';
import { PriceModeDialog } from './PriceModeDialog';

afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

function renderDialog(current: 'auto' | 'manual' | 'review') {
  const patch = vi.spyOn(coreApiClient, 'patch').mockResolvedValue({ data: {}, status: 200, headers: new Headers() });
  const onOpenChange = vi.fn();
  render(
    <QueryClientProvider client={new QueryClient()}>
      <PriceModeDialog open onOpenChange={onOpenChange} name="Arcor Mayorista" bigSupplierId="bs-arcor" current={current} />
    </QueryClientProvider>,
  );
  return { patch, onOpenChange };
}

describe('the price-update mode dialog', () => {
  it('closes on the same mode and sends nothing', async () => {
    const { patch, onOpenChange } = renderDialog('auto');
    await userEvent.click(screen.getByRole('button', { name: 'Guardar' }));
    expect(onOpenChange).toHaveBeenCalledWith(false);
    expect(patch).not.toHaveBeenCalled();
  });

  it('sends a changed mode once and closes when it answers', async () => {
    const { patch, onOpenChange } = renderDialog('review');
    await userEvent.click(screen.getByRole('radio', { name: /Manual/ }));
    await userEvent.click(screen.getByRole('button', { name: 'Guardar' }));
    await waitFor(() => expect(onOpenChange).toHaveBeenCalledWith(false));
    expect(patch).toHaveBeenCalledExactlyOnceWith('/big-supplier/bs-arcor/price-update-mode', { priceUpdateMode: 'manual' });
  });
});
