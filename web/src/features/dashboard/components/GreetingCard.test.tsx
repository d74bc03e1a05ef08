import { fireEvent, render, screen, waitFor } from '@testing-library/react';
import { toast } from '@/lib/toast/toast-queue';
import { GreetingCard } from './GreetingCard';

const openExternal = vi.hoisted(() => vi.fn());
vi.mock('@/platform/shell', () => ({ open: openExternal }));
vi.mock('@/lib/toast/toast-queue', () => ({ toast: vi.fn() }));

describe('the greeting card', () => {
  it('tells the user when the web site cannot be opened, and nothing when it opens', async () => {
    render(<GreetingCard />);
    const banner = screen.getByRole('button', { name: /Próximamente: La Inteligencia Artificial llega a Quor/ });

    openExternal.mockResolvedValueOnce(undefined);
    fireEvent.click(banner);
    await waitFor(() => expect(openExternal).toHaveBeenCalledTimes(1));
    expect(toast).not.toHaveBeenCalled();

    openExternal.mockRejectedValueOnce(new Error('no browser'));
    fireEvent.click(banner);
    await waitFor(() => expect(toast).toHaveBeenCalledWith(expect.objectContaining({ title: 'Error', description: 'No se pudo abrir el sitio web de Quor.', variant: 'destructive' })));
  });
});
