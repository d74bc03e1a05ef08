import { fireEvent, render, renderHook, screen, waitFor } from '@testing-library/react';
import type { Update } from '@/platform/updater';
import { UpdateModal } from './UpdateModal';
import { useUpdateCheck } from './use-update-check';

const platform = vi.hoisted(() => ({ check: vi.fn(), relaunch: vi.fn() }));
vi.mock('@/platform/updater', () => ({ check: platform.check }));
vi.mock('@/platform/process', () => ({ relaunch: platform.relaunch }));

const LONG_TEXT =
  'En el equipo de Quor estamos trabajando constantemente para mejorar tu experiencia. Esta nueva versión incluye mejoras en el rendimiento, correcciones de errores y nuevas funcionalidades que te ayudarán a potenciar tu negocio al máximo.';

function makeUpdate(overrides: Partial<Update> = {}): Update {
  return { version: '2.1.0', currentVersion: '2.0.76', body: null, date: null, downloadAndInstall: vi.fn(async () => {}), ...overrides };
}

const updateButton = () => screen.getByRole('button');

describe('the update notice', () => {
  beforeEach(() => {
    platform.check.mockReset();
    platform.relaunch.mockReset().mockResolvedValue(undefined);
  });

  it('shows its texts and cannot be dismissed', () => {
    render(<UpdateModal update={makeUpdate()} onDone={vi.fn()} />);
    const notice = screen.getByRole('dialog');
    expect(screen.getByRole('heading', { name: '¡Hay una actualización disponible!' })).toBeInTheDocument();
    expect(screen.getByText(LONG_TEXT)).toBeInTheDocument();
    expect(updateButton()).toHaveTextContent(/^Actualizar$/);
    expect(screen.getByText('Actualiza a Quor v2.1.0 para continuar')).toBeInTheDocument();
    expect(notice.contains(document.activeElement)).toBe(true);

    fireEvent.keyDown(notice, { key: 'Escape' });
    fireEvent.pointerDown(document.body);
    expect(screen.getByRole('dialog')).toBeInTheDocument();
  });

  it('installs, then restarts, then leaves; a spinner stands in for the button meanwhile', async () => {
    const steps: string[] = [];
    let finishDownload = () => {};
    const update = makeUpdate({
      downloadAndInstall: vi.fn(
        () =>
          new Promise<void>((resolve) => {
            steps.push('download');
            finishDownload = resolve;
          }),
      ),
    });
    platform.relaunch.mockImplementation(async () => void steps.push('restart'));
    const onDone = vi.fn(() => void steps.push('navigate'));
    render(<UpdateModal update={update} onDone={onDone} />);

    fireEvent.click(updateButton());
    expect(updateButton()).toBeDisabled();
    expect(updateButton()).not.toHaveTextContent('Actualizar');
    expect(screen.getByLabelText('Actualizando')).toBeInTheDocument();
    fireEvent.click(updateButton());

    finishDownload();
    await waitFor(() => expect(onDone).toHaveBeenCalled());
    expect(steps).toEqual(['download', 'restart', 'navigate']);
  });

  it.each([
    ['the download', (update: Update) => vi.mocked(update.downloadAndInstall).mockRejectedValue('firma inválida')],
    ['the restart', () => platform.relaunch.mockRejectedValue('firma inválida')],
  ])('logs a failure of %s and lets the user try again', async (_step, fail) => {
    const logged = vi.spyOn(console, 'error').mockImplementation(() => {});
    const update = makeUpdate();
    fail(update);
    const onDone = vi.fn();
    render(<UpdateModal update={update} onDone={onDone} />);

    fireEvent.click(updateButton());
    await waitFor(() => expect(updateButton()).toBeEnabled());
    expect(updateButton()).toHaveTextContent('Actualizar');
    expect(logged).toHaveBeenCalledWith('Error al descargar la actualización:', 'firma inválida');
    expect(onDone).not.toHaveBeenCalled();
    logged.mockRestore();
  });
});

describe('the update check', () => {
  beforeEach(() => {
    platform.check.mockReset();
  });

  it.each([
    ['a newer release', () => Promise.resolve(makeUpdate({ version: '9.9.9' })), '9.9.9'],
    ['no newer release', () => Promise.resolve(null), null],
    ['a release without a version', () => Promise.resolve(makeUpdate({ version: '' })), null],
    ['a failed check', () => Promise.reject('update check failed: connection refused'), null],
  ])('answers %s once, on mount', async (_case, answer, version) => {
    platform.check.mockImplementation(answer);
    const { result, rerender } = renderHook(() => useUpdateCheck());
    await waitFor(() => expect(platform.check).toHaveBeenCalled());
    await new Promise((resolve) => setTimeout(resolve, 0));
    rerender();
    expect(result.current?.version ?? null).toBe(version);
    expect(platform.check).toHaveBeenCalledTimes(1);
  });
});
