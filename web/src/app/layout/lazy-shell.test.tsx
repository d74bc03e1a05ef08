import { act, screen } from '@testing-library/react';
import { AppLayout } from './AppLayout';
import { loadShell, preloadShell } from './lazy-shell';
import { PageFrame } from './PageFrame';
import { renderInShell } from '@/test/layout-test-support';

const shellImported = vi.fn();
vi.mock('./shell', async (importOriginal) => {
  shellImported();
  return importOriginal<typeof import('./shell')>();
});

describe('the shell loaded after the first screen', () => {
  afterEach(() => vi.useRealTimers());

  it('shows only the wait, and fetches nothing, while no user is known', () => {
    renderInShell(
      <AppLayout>
        <PageFrame>página</PageFrame>
      </AppLayout>,
      { user: null },
    );
    expect(screen.getByRole('status', { name: 'Cargando' })).toBeInTheDocument();
    expect(screen.queryByText('página')).toBeNull();
    expect(shellImported).not.toHaveBeenCalled();
  });

  it('is fetched on the first key, before its timer', async () => {
    vi.useFakeTimers();
    const cancel = preloadShell(60_000);
    expect(shellImported).not.toHaveBeenCalled();
    window.dispatchEvent(new KeyboardEvent('keydown', { key: 'a' }));
    await vi.dynamicImportSettled();
    expect(shellImported).toHaveBeenCalledTimes(1);
    cancel();
  });

  it('mounts the page inside the sidebar and the header once loaded', async () => {
    await act(async () => {
      renderInShell(
        <AppLayout>
          <PageFrame>página</PageFrame>
        </AppLayout>,
      );
      await loadShell();
    });
    expect(screen.getByText('página')).toBeInTheDocument();
    expect(screen.getByRole('complementary')).toBeInTheDocument();
    expect(screen.getByRole('banner')).toBeInTheDocument();
  });
});
