import { StrictMode, useEffect } from 'react';
import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { act, render, screen, waitFor } from '@testing-library/react';
import { MemoryRouter, useLocation, useNavigate } from 'react-router';
import { invoke } from '@/platform/bridge';
import { bffRoot } from '@/lib/config';
import { useAuthStore, type User } from '@/services/session/auth-store';
import { settings } from '@/test/fake-settings';
import { signInPage } from '@/services/session/sign-in-page';
import { AppRoutes } from '../routes/AppRoutes';

vi.mock('@/platform/bridge', () => ({ invoke: vi.fn() }));
vi.mock('@/platform/settings-store', async () => (await import('@/test/fake-settings')).fakeSettingsModule);

// Counts how often the layout mounts: it must stay up while the user moves between screens.
const layoutMounts = vi.hoisted(() => ({ count: 0 }));
vi.mock('../layout/AppLayout', () => ({
  AppLayout: ({ children }: { children: React.ReactNode }) => {
    useEffect(() => {
      layoutMounts.count += 1;
    }, []);
    return <div data-testid="layout">{children}</div>;
  },
}));

// The frame's header, bell and footer have their own tests.
vi.mock('../layout/PageFrame', () => ({
  PageFrame: ({ children }: { children: React.ReactNode }) => <main>{children}</main>,
}));

// The sign-in screen's own start check (tested with the screen) would sign out
// on arrival; here only the guard's own effects are under test.
vi.mock('@/features/auth/components/LoginPage', () => ({ LoginPage: () => <p>sign-in</p> }));

vi.mock('../update/use-update-check', () => ({ useUpdateCheck: () => null }));

// Rows without a screen show the not-found screen once allowed; record where it
// rendered, to prove no screen renders under a route whose right is undecided.
const screenRenders = vi.hoisted(() => [] as string[]);
vi.mock('../screens/NotFoundPage', async () => {
  const { useLocation } = await import('react-router');
  return {
    NotFoundPage: () => {
      screenRenders.push(useLocation().pathname);
      return <p>404</p>;
    },
  };
});
// The client screens the employee may read stand in the same way.
const clientsMounts = vi.hoisted(() => ({ count: 0 }));
vi.mock('@/features/clients/components/ClientsPage', async () => {
  const { useLocation } = await import('react-router');
  const { useEffect } = await import('react');
  return {
    ClientsPage: () => {
      screenRenders.push(useLocation().pathname);
      useEffect(() => {
        clientsMounts.count += 1;
      }, []);
      return <p>clientes</p>;
    },
  };
});
vi.mock('@/features/clients/components/DebtorsPage', async () => {
  const { useLocation } = await import('react-router');
  return {
    DebtorsPage: () => {
      screenRenders.push(useLocation().pathname);
      return <p>deudores</p>;
    },
  };
});

const owner: User = { id: 'o1', businessId: 'b1', type: 'owner', paths: [], assignedWarehouses: [] };
const employee: User = {
  id: 'e1',
  businessId: 'b1',
  type: 'employee',
  paths: [{ path: '/clientes/administrar', permissions: ['r'] }],
  assignedWarehouses: [],
};

let goTo: (path: string) => void = () => {};

function Where() {
  const { pathname } = useLocation();
  goTo = useNavigate();
  return <output data-testid="where">{pathname}</output>;
}

function renderAt(path: string) {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  return render(
    <StrictMode>
      <QueryClientProvider client={client}>
        <MemoryRouter initialEntries={[path]}>
          <Where />
          <AppRoutes />
        </MemoryRouter>
      </QueryClientProvider>
    </StrictMode>,
  );
}

const where = () => screen.getByTestId('where').textContent;
const access = () => screen.getByTestId('route-guard').dataset.access;
const meCalls = () => vi.mocked(invoke).mock.calls.filter(([, args]) => (args as { url?: string })?.url === `${bffRoot}/api/v1/auth/me`);

describe('RouteGuard', () => {
  beforeEach(() => {
    settings.clear();
    localStorage.clear();
    useAuthStore.setState({ user: null, loading: false, success: false });
    vi.mocked(invoke).mockReset();
    layoutMounts.count = 0;
    screenRenders.length = 0;
  });

  it.each(['/', '/usuarios', '/no-existe', '/ventas-b2b/ordenes'])('without a token sends %s to "/login"', async (path) => {
    useAuthStore.setState({ user: owner });
    settings.set('token', '');
    renderAt(path);
    await waitFor(() => expect(where()).toBe('/login'));
    expect(invoke).not.toHaveBeenCalled();
  });

  it('with a token and no user fetches the record once, writes "user" and lets the owner in', async () => {
    settings.set('token', 't-1');
    vi.mocked(invoke).mockResolvedValue({ error: null, result: { data: { user: owner } } });
    renderAt('/no-existe');
    expect(await screen.findByText('404')).toBeInTheDocument();
    expect(meCalls()).toHaveLength(1);
    expect(settings.get('user')).toEqual(owner);
    expect(useAuthStore.getState().user).toEqual(owner);
    expect(useAuthStore.getState().success).toBe(true);
    expect(where()).toBe('/no-existe');
  });

  it('refuses an employee a route whose key it lacks, keeping the layout', async () => {
    settings.set('token', 't-1');
    useAuthStore.setState({ user: employee });
    renderAt('/usuarios');
    expect(await screen.findByText('No autorizado 😰')).toBeInTheDocument();
    expect(screen.getByText('No tienes permiso para acceder a esta página.')).toBeInTheDocument();
    expect(screen.getByTestId('layout')).toBeInTheDocument();
    expect(invoke).not.toHaveBeenCalled();
  });

  it.each([
    ['/clientes', 'granted'],
    ['/clientes/agregar', 'denied'],
    ['/notificaciones', 'granted'],
    ['/no-existe', 'denied'],
  ])('decides %s for a reader of "/clientes/administrar": %s', async (path, decision) => {
    settings.set('token', 't-1');
    useAuthStore.setState({ user: employee });
    renderAt(path);
    await waitFor(() => expect(access()).toBe(decision));
    expect(where()).toBe(path);
  });

  it('checks again on every change of rule while the layout stays mounted', async () => {
    settings.set('token', 't-1');
    useAuthStore.setState({ user: employee });
    renderAt('/clientes');
    await waitFor(() => expect(access()).toBe('granted'));
    expect(screenRenders).toContain('/clientes');
    act(() => goTo('/usuarios'));
    expect(await screen.findByText('No autorizado 😰')).toBeInTheDocument();
    expect(screenRenders).not.toContain('/usuarios');
    act(() => goTo('/clientes/deudores'));
    await waitFor(() => expect(access()).toBe('granted'));
    expect(screen.queryByText('No autorizado 😰')).not.toBeInTheDocument();
    // StrictMode mounts effects twice on the first mount; navigations add none.
    expect(layoutMounts.count).toBe(2);
  });

  it('keeps the screen mounted when the user record is read again with the same rights', async () => {
    settings.set('token', 't-1');
    useAuthStore.setState({ user: employee });
    renderAt('/clientes');
    await waitFor(() => expect(access()).toBe('granted'));
    // Counted once the screen shows: its code is loaded apart, and may still be on its way when access is granted.
    await screen.findByText('clientes');
    const mounts = clientsMounts.count;
    // As after saving the business: a new record, another business name, the same rights.
    act(() => useAuthStore.setState({ user: { ...employee, businessName: 'Otro nombre' } as User }));
    await waitFor(() => expect(access()).toBe('granted'));
    expect(clientsMounts.count).toBe(mounts);
    // Other rights are decided again before the screen shows.
    act(() => useAuthStore.setState({ user: { ...employee, paths: [] } }));
    expect(await screen.findByText('No autorizado 😰')).toBeInTheDocument();
  });

  it('frames the quick sale without the sidebar layout', async () => {
    settings.set('token', 't-1');
    useAuthStore.setState({ user: owner });
    renderAt('/ventas/crear-rapida/12');
    await waitFor(() => expect(access()).toBe('granted'));
    expect(screen.queryByTestId('layout')).not.toBeInTheDocument();
  });

  it('logs a user fetch refused without a refresh token, signs out and goes to "/login"', async () => {
    const logged = vi.spyOn(console, 'error').mockImplementation(() => {});
    const load = vi.spyOn(signInPage, 'load').mockImplementation(() => {});
    settings.set('token', 't-1');
    vi.mocked(invoke).mockResolvedValue({ error: { message: 'HTTP 401 — Token de autorización no válido', kind: 'http_status', status: 401 }, result: null });
    renderAt('/usuarios');
    await waitFor(() => expect(where()).toBe('/login'));
    expect(logged).toHaveBeenCalledWith('Error checking access:', expect.any(Error));
    // Nothing to renew with: the refused token goes, as for any call (services/session/renewing-command.ts).
    expect(settings.has('token')).toBe(false);
    expect(load).toHaveBeenCalledWith('/login');
    expect(meCalls()).toHaveLength(1);
    logged.mockRestore();
    load.mockRestore();
  });
});
