import { act, render, screen } from '@testing-library/react';
import { DeferredToaster, toasterLoadsAfterMs } from './DeferredToaster';
import { resetToastsForTests, showToast } from './toast-queue';

describe('the deferred toaster', () => {
  afterEach(() => {
    resetToastsForTests();
    vi.useRealTimers();
  });

  it.each([
    ['before it mounts', true],
    ['after it mounts', false],
  ])('shows a toast queued %s', async (_when, queuedFirst) => {
    if (queuedFirst) showToast({ title: 'Guardado' });
    render(<DeferredToaster />);
    if (!queuedFirst) act(() => void showToast({ title: 'Guardado' }));
    expect(await screen.findByText('Guardado')).toBeInTheDocument();
  });

  it('loads the toasts a few seconds after the start when none was queued', async () => {
    vi.useFakeTimers();
    render(<DeferredToaster />);
    await act(() => vi.advanceTimersByTimeAsync(toasterLoadsAfterMs - 10));
    expect(screen.queryByRole('region')).toBeNull();
    await act(() => vi.advanceTimersByTimeAsync(10));
    vi.useRealTimers();
    expect(await screen.findByRole('region')).toBeInTheDocument();
  });
});
