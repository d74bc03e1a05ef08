import { fireEvent, screen, waitFor } from '@testing-library/react';
import { renderInShell } from '@/test/layout-test-support';
import { BffClient } from '@/services/bff-client';
import { coreApiClient } from '@/services/core-api-client';
import { HttpError } from '@/services/http-client';
import { addUserStore } from '../logic/user-stores';
import { AddUser } from './AddUser';

vi.mock('@/services/bff-client', () => ({ BffClient: { get: vi.fn() } }));
vi.mock('@/services/core-api-client', async (original) => ({
  ...(await original<typeof import('@/services/core-api-client')>()),
  coreApiClient: { post: vi.fn() },
}));

const shops = [
  { id: 'wh-palermo', name: 'Local Palermo' },
  { id: 'wh-centro', name: 'Local Centro' },
];
const password = 'clave-segura-1';
const box = (id: string) => document.getElementById(id) as HTMLElement;
// Found by id and selector: role and label queries crawl 136 check boxes each time.
const submitButton = () => document.querySelector('button[type=submit]') as HTMLButtonElement;
const checked = (id: string) => box(id).getAttribute('aria-checked') === 'true';

async function fillGeneral() {
  fireEvent.change(box('user-name'), { target: { value: 'Sofía' } });
  fireEvent.change(box('user-last-name'), { target: { value: 'Luna' } });
  fireEvent.change(box('user-email'), { target: { value: 'sofia@correo.com.ar' } });
  fireEvent.change(box('user-password'), { target: { value: password } });
  fireEvent.change(box('user-commission'), { target: { value: '150' } });
}

// jsdom has no ResizeObserver; the check boxes measure themselves with one.
vi.stubGlobal(
  'ResizeObserver',
  class {
    observe() {}
    unobserve() {}
    disconnect() {}
  },
);

// 136 check boxes make each render of the form slow under jsdom.
describe('adding a user', { timeout: 20000 }, () => {
  const logged: unknown[] = [];
  beforeEach(() => {
    vi.clearAllMocks();
    logged.length = 0;
    for (const method of ['log', 'info', 'warn', 'error'] as const) vi.spyOn(console, method).mockImplementation((...args) => void logged.push(args));
    vi.mocked(BffClient.get).mockResolvedValue({ data: shops, total: 2 });
    addUserStore.getState().clean();
  });

  it('starts with 34 modules without rights; select all, then unchecking "Modificar" on one leaves r and d', async () => {
    renderInShell(<AddUser />);
    const rows = await screen.findAllByTestId('permission-module');
    expect(rows).toHaveLength(34);
    expect(rows.every((row) => [...row.querySelectorAll('button[role=checkbox]')].every((item) => item.getAttribute('aria-checked') === 'false'))).toBe(true);

    fireEvent.click(box('perm-all'));
    expect(rows.every((row) => [...row.querySelectorAll('button[role=checkbox]')].every((item) => item.getAttribute('aria-checked') === 'true'))).toBe(true);
    fireEvent.click(box('perm-_clientes_administrar-w'));
    expect(['r', 'w', 'd', 'all'].map((suffix) => checked(`perm-_clientes_administrar-${suffix}`))).toEqual([true, false, true, false]);
    expect(checked('perm-all')).toBe(false);
  });

  it('saves only with a shop, sends the password in the signup body alone and keeps it nowhere else', async () => {
    vi.mocked(coreApiClient.post).mockResolvedValue({ data: { id: 'usr-new' }, status: 201, headers: new Headers() });
    renderInShell(<AddUser />);
    await screen.findByText('Local Centro');
    expect(box('user-password')).toHaveAttribute('autocomplete', 'new-password');
    await fillGeneral();
    expect(box('user-commission')).toHaveValue('100');
    fireEvent.click(box('perm-_clientes_administrar-r'));
    const save = submitButton();
    expect(save).toBeDisabled();
    fireEvent.click(box('shop-wh-centro'));
    fireEvent.click(box('shop-wh-centro'));
    expect(screen.getByText('Debe seleccionar al menos un local')).toBeInTheDocument();
    expect(save).toBeDisabled();
    fireEvent.click(box('shop-wh-centro'));
    expect(save).toBeEnabled();

    fireEvent.click(save);
    expect(await screen.findByText('El usuario se agregó correctamente.')).toBeInTheDocument();
    expect(coreApiClient.post).toHaveBeenCalledTimes(1);
    const [url, body] = vi.mocked(coreApiClient.post).mock.calls[0] as [string, Record<string, unknown>];
    expect(url).toBe('/auth/local/signup');
    expect(body).toMatchObject({ businessId: 'biz-1', password, commission: 100, assignedWarehouses: ['wh-centro'], type: 'employee' });
    expect((body.paths as { path: string; permissions: string[] }[]).find((module) => module.path === '/clientes/administrar')?.permissions).toEqual(['r']);
    expect(JSON.stringify(addUserStore.getState())).not.toContain(password);
    expect(JSON.stringify(logged)).not.toContain(password);
  });

  it('tells a refused signup and keeps what was typed for the retry', async () => {
    const refusal = Object.assign(new HttpError('Request failed with status code 409', { method: 'POST', url: '/auth/local/signup', headers: {} }), {
      response: { data: { errorCode: 'DUPLICATE_EMAIL' }, status: 409, headers: new Headers() },
    });
    vi.mocked(coreApiClient.post).mockRejectedValue(refusal);
    renderInShell(<AddUser />);
    await screen.findByText('Local Centro');
    await fillGeneral();
    fireEvent.click(box('shop-wh-centro'));
    fireEvent.click(submitButton());
    expect(await screen.findByText('Hubo un error al agregar el usuario: Ya existe una cuenta con ese email')).toBeInTheDocument();
    fireEvent.click(screen.getByText('Volver a intentar'));
    await waitFor(() => expect(box('user-email')).toHaveValue('sofia@correo.com.ar'));
    expect(checked('shop-wh-centro')).toBe(true);
    expect(JSON.stringify(logged)).not.toContain(password);
  });
});
