import { fireEvent, screen, waitFor } from '@testing-library/react';
import { owner, renderInShell } from '@/test/layout-test-support';
import { coreApiClient } from '@/services/core-api-client';
import { HttpError } from '@/services/http-client';
import { toast } from '@/lib/toast/toast-queue';
import { ProfilePanel } from './ProfilePanel';

vi.mock('@/services/core-api-client', async (original) => ({
  ...(await original<typeof import('@/services/core-api-client')>()),
  coreApiClient: { put: vi.fn() },
}));
vi.mock('@/lib/toast/toast-queue', () => ({ toast: vi.fn() }));
vi.mock('@/services/session/fetch-user', () => ({ refreshSignedInUser: vi.fn().mockResolvedValue(undefined) }));

const newPassword = 'nueva-clave-9';
const oldPassword = 'vieja-clave-7';
const token = 'token-secreto';

describe('the profile panel', () => {
  const logged: unknown[] = [];
  beforeEach(() => {
    vi.clearAllMocks();
    logged.length = 0;
    for (const method of ['log', 'info', 'warn', 'error'] as const) vi.spyOn(console, method).mockImplementation((...args) => void logged.push(args));
  });

  it('tells a refused password change without writing the passwords or the token to the console', async () => {
    vi.mocked(coreApiClient.put).mockImplementation(async (url, body) => {
      const config = { method: 'PUT' as const, url, body, headers: { Authorization: `Bearer ${token}` } };
      throw new HttpError('Request failed with status code 401', config, { data: { errorCode: 'INVALID_PASSWORD' }, status: 401, headers: new Headers() });
    });
    renderInShell(<ProfilePanel />, { user: { ...owner, email: 'laura@correo.com.ar' } });
    fireEvent.change(document.getElementById('profile-newPassword')!, { target: { value: newPassword } });
    fireEvent.change(document.getElementById('profile-repeatPassword')!, { target: { value: newPassword } });
    fireEvent.click(screen.getByRole('button', { name: 'Editar perfil' }));
    fireEvent.change(await screen.findByPlaceholderText('Contraseña actual...'), { target: { value: oldPassword } });
    fireEvent.click(screen.getByRole('button', { name: 'Continuar' }));

    await waitFor(() => expect(toast).toHaveBeenCalledWith(expect.objectContaining({ description: 'Ocurrió un error al editar el perfil.', variant: 'destructive' })));
    expect(coreApiClient.put).toHaveBeenCalledTimes(1);
    expect(vi.mocked(coreApiClient.put).mock.calls[0][1]).toMatchObject({ newPassword, oldPassword });
    await waitFor(() => expect(screen.getByRole('button', { name: 'Continuar' })).toBeEnabled());
    const written = JSON.stringify(logged);
    expect(written).not.toContain(newPassword);
    expect(written).not.toContain(oldPassword);
    expect(written).not.toContain(token);
  });
});
