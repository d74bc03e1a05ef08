import { act, fireEvent, screen } from '@testing-library/react';
import { Link } from 'react-router';
import { getVersion } from '@/platform/app';
import { HeaderFrame as PageFrame } from './HeaderFrame';
import { renderInShell } from '@/test/layout-test-support';

vi.mock('@/features/notifications/components/NotificationBell', () => ({ NotificationBell: () => null }));
vi.mock('@/platform/app', () => ({ getVersion: vi.fn(async () => '2.0.76') }));

const footerLine = `© ${new Date().getFullYear()} Quor · v2.0.76`;

/** Renders the frame with its version line loaded (the read resolves inside act). */
async function frameAt(width: number, path: string, noSidebar = false) {
  Object.defineProperty(window, 'innerWidth', { configurable: true, value: width });
  await act(async () => {
    renderInShell(<PageFrame noSidebar={noSidebar}>contenido</PageFrame>, { path });
  });
  await screen.findByText(footerLine);
}

describe('the page frame', () => {
  it('ends with the year, the product and its version', async () => {
    await frameAt(1200, '/');
    expect(screen.getByText(footerLine)).toBeInTheDocument();
    expect(screen.getByRole('main')).toHaveTextContent('contenido');
  });

  it('asks the program its version once: a frame mounted again writes the line in its first render', async () => {
    await frameAt(1200, '/');
    const { unmount } = renderInShell(<PageFrame noSidebar>otra</PageFrame>, { path: '/ventas/crear-rapida' });
    expect(screen.getAllByText(footerLine)).toHaveLength(2);
    unmount();
    expect(getVersion).toHaveBeenCalledTimes(1);
  });

  it.each([
    [1200, '/', false, true],
    [1024, '/ventas', false, true],
    [1023, '/', false, false],
    [1200, '/chat', false, false],
    [1200, '/ventas/crear-rapida', true, false],
  ])('at %i px on %s (no sidebar: %s) offers the assistant: %s', async (width, path, noSidebar, offered) => {
    await frameAt(width, path, noSidebar);
    expect(screen.queryByRole('button', { name: 'Abrir asistente' }) !== null).toBe(offered);
  });

  it('opens and closes the assistant panel from its strip', async () => {
    await frameAt(1200, '/');
    expect(screen.queryByTestId('assistant-panel')).toBeNull();
    fireEvent.click(screen.getByRole('button', { name: 'Abrir asistente' }));
    expect(screen.getByTestId('assistant-panel')).toHaveClass('w-[400px]');
    fireEvent.click(screen.getByRole('button', { name: 'Cerrar asistente' }));
    expect(screen.queryByTestId('assistant-panel')).toBeNull();
  });

  it('opens the next screen at its top, the one left having been scrolled down', async () => {
    Object.defineProperty(window, 'innerWidth', { configurable: true, value: 1200 });
    await act(async () => {
      renderInShell(<PageFrame><Link to="/">Home</Link></PageFrame>, { path: '/configuracion' });
    });
    const content = screen.getByRole('main');
    content.scrollTop = 432;
    await act(async () => {
      fireEvent.click(screen.getByRole('link', { name: 'Home' }));
    });
    expect(content.scrollTop).toBe(0);
  });
});
