import { StrictMode } from 'react';
import { render, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { MemoryRouter, Route, Routes } from 'react-router';
import { invoke } from '@/platform/bridge';
import { bffRoot } from '@/lib/config';
import { getErrorMessage } from '@/lib/errors/error-messages';
import { fakeSettingsModule, settings } from '@/test/fake-settings';
import { useAuthStore, type User } from '@/services/session/auth-store';
import { noLoginErrors } from '@/services/session/login-errors';
import { LoginPage } from './LoginPage';

vi.mock('@/platform/bridge', () => ({ invoke: vi.fn() }));
vi.mock('@/platform/settings-store', () => fakeSettingsModule);

const owner = { id: 'usr-1', businessId: 'biz-1', type: 'owner', paths: [], assignedWarehouses: [] } as unknown as User;
const ok = (data: unknown) => ({ error: null, result: { data } });
const refused = { error: { message: 'HTTP API error: HTTP 401 — Usuario o contraseña incorrectos' }, result: null };

/** A BFF answering by path; every call is kept. */
function bff(answers: Record<string, unknown>) {
  vi.mocked(invoke).mockImplementation(async (_cmd, args) => {
    const path = String((args as { url: string }).url).slice(bffRoot.length);
    return answers[path] ?? refused;
  });
}

function renderLogin() {
  return render(
    <StrictMode>
      <MemoryRouter initialEntries={['/login']}>
        <Routes>
          <Route path="/login" element={<LoginPage />} />
          <Route path="/" element={<p>Inicio</p>} />
        </Routes>
      </MemoryRouter>
    </StrictMode>,
  );
}

const typeInto = async (label: string, text: string) => userEvent.type(screen.getByLabelText(label), text);

beforeEach(() => {
  settings.clear();
  localStorage.clear();
  vi.mocked(invoke).mockReset();
  useAuthStore.setState({ user: null, loading: false, success: false, error: noLoginErrors });
  vi.spyOn(HTMLCanvasElement.prototype, 'getContext').mockReturnValue(null);
});

describe('the sign-in screen', () => {
  it('lets a signed-in user through even though development mode runs the start check twice', async () => {
    settings.set('token', 'acc-1');
    useAuthStore.setState({ user: owner });
    renderLogin();
    expect(await screen.findByText('Inicio')).toBeInTheDocument();
    expect(settings.get('token')).toBe('acc-1');
  });

  it.each([
    ['nothing typed', '', '', ['El email es requerido', 'La contraseña es requerida']],
    ['a malformed e-mail and a short password', 'demo@quor', '1234', ['El email no es válido', 'Tiene que ser mayor a 5 caracteres']],
    ['a one-letter domain ending', 'demo@quor.a', '12345', ['El email no es válido']],
  ])('checks the fields: %s', async (_name, email, password, messages) => {
    renderLogin();
    if (email) await typeInto('Email', email);
    if (password) await typeInto('Contraseña', password);
    await userEvent.click(await screen.findByRole('button', { name: 'Iniciar sesión' }));
    for (const message of messages) expect(await screen.findByText(message)).toBeInTheDocument();
    expect(invoke).not.toHaveBeenCalledWith('rest_post', expect.anything());
  });

  it('signs in with a password of five characters', async () => {
    bff({ '/api/v1/auth/local/signin': ok({ accessToken: 'acc-1', refreshToken: 'ref-1' }), '/api/v1/auth/me': ok({ user: owner }) });
    renderLogin();
    await typeInto('Email', 'demo.user+1@quor-test.com.ar');
    await typeInto('Contraseña', '12345');
    await userEvent.click(await screen.findByRole('button', { name: 'Iniciar sesión' }));
    expect(await screen.findByText('Inicio')).toBeInTheDocument();
    expect(settings.get('user')).toEqual(owner);
  });

  it('shows the generic text, never the native one, for a refused password', async () => {
    bff({});
    renderLogin();
    await typeInto('Email', 'demo@quor.com.ar');
    await typeInto('Contraseña', 'wrong-password');
    await userEvent.click(await screen.findByRole('button', { name: 'Iniciar sesión' }));
    expect(await screen.findByText('Hubo un problema, intente más tarde')).toBeInTheDocument();
    expect(screen.queryByText(/HTTP 401/)).not.toBeInTheDocument();
  });

  // The refusals of the connection itself, as the native commands name them: the text of the failure table.
  it.each([
    ['a refused connection', 'unreached', "Failed to connect to bff.example port 443 after 3 ms: Couldn't connect to server (nothing was sent)", getErrorMessage('CONNECTION_LOST')],
    ['an untrusted, expired or foreign certificate', 'certificate_refused', 'SSL certificate problem: certificate has expired (nothing was sent)', getErrorMessage('CERTIFICATE_REFUSED')],
    ['a server of TLS 1.0 only', 'tls_refused', 'OpenSSL/3.0.19: error:0A00042E:SSL routines::tlsv1 alert protocol version (nothing was sent)', getErrorMessage('TLS_REFUSED')],
  ])('tells %s as the failure table does, not as an outage', async (_name, kind, message, text) => {
    vi.mocked(invoke).mockResolvedValue({ error: { message: `HTTP request failed: ${message}`, kind }, result: null });
    renderLogin();
    await typeInto('Email', 'demo@quor.com.ar');
    await typeInto('Contraseña', 'demo1234');
    await userEvent.click(await screen.findByRole('button', { name: 'Iniciar sesión' }));
    expect(await screen.findByText(text)).toBeInTheDocument();
    expect(screen.queryByText('Hubo un problema, intente más tarde')).not.toBeInTheDocument();
    expect(screen.queryByText(/HTTP request failed/)).not.toBeInTheDocument();
  });

  it('offers the businesses by role, then asks for the code of the chosen one', async () => {
    bff({
      '/api/v1/auth/local/signin': ok({
        tempToken: 'tmp.1',
        assignedBusiness: [
          { id: 'm1', businessId: 'biz-1', businessName: 'Almacén Don José', type: 'employee' },
          { id: 'm2', businessId: 'biz-2', businessName: 'Ferretería El Tornillo', type: 'owner' },
        ],
      }),
      '/api/v1/auth/business': ok({ has2fa: true, userId: 'usr-1', businessId: 'biz-2' }),
      '/api/v1/auth/verifycode': ok({ accessToken: 'acc-2', refreshToken: 'ref-2' }),
      '/api/v1/auth/me': ok({ user: { ...owner, businessId: 'biz-2' } }),
    });
    renderLogin();
    await typeInto('Email', 'socio@quor.com.ar');
    await typeInto('Contraseña', 'demo1234');
    await userEvent.click(await screen.findByRole('button', { name: 'Iniciar sesión' }));
    expect(await screen.findByText('¿Cómo deseas acceder?')).toBeInTheDocument();
    const headings = screen.getAllByRole('heading', { level: 3 }).map((heading) => heading.textContent);
    expect(headings).toEqual(['Como empleado de:', 'Como propietario de:']);

    await userEvent.click(screen.getByRole('button', { name: 'Ferretería El Tornillo' }));
    expect(await screen.findByText('Introduce tu código')).toBeInTheDocument();
    expect(invoke).toHaveBeenCalledWith('rest_post', expect.objectContaining({ headers: { Authorization: 'Bearer tmp.1' } }));
    const send = screen.getByRole('button', { name: 'Enviar' });
    expect(send).toBeDisabled();
    await userEvent.keyboard('12345');
    await userEvent.click(send);
    expect(await screen.findByText('Inicio')).toBeInTheDocument();
    expect(invoke).toHaveBeenCalledWith('rest_post', expect.objectContaining({ body: { code: 12345, businessId: 'biz-2', userId: 'usr-1' } }));
    expect(settings.get('businessId')).toBe('biz-2');
  });

  it('goes back to the form from the business choice', async () => {
    bff({ '/api/v1/auth/local/signin': ok({ tempToken: 't', assignedBusiness: [{ id: 'a', businessId: 'a', businessName: 'A', type: 'buyer' }, { id: 'b', businessId: 'b', businessName: 'B', type: 'buyer' }] }) });
    renderLogin();
    await typeInto('Email', 'a@quor.com.ar');
    await typeInto('Contraseña', 'demo1234');
    await userEvent.click(await screen.findByRole('button', { name: 'Iniciar sesión' }));
    expect(await screen.findByText('Como cliente de:')).toBeInTheDocument();
    await userEvent.click(screen.getByRole('button', { name: 'Salir' }));
    await waitFor(() => expect(screen.getByLabelText('Email')).toHaveValue(''));
  });
});
