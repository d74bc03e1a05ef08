// Every picker read that failed says so where its choices would be: its own
// sentence, why (here a connection that never reached the back office), and
// "Reintentar", which reads again. The native commands and fetch both fail.

import { fireEvent, screen, waitFor } from '@testing-library/react';
import type { ReactNode } from 'react';
import { fakeSettingsModule } from '@/test/fake-settings';
import { renderInShell } from '@/test/layout-test-support';
import { invoke } from '@/platform/bridge';
import { getErrorMessage } from '@/lib/errors/error-messages';
import { CreateStorePage } from '@/features/online-store/components/CreateStorePage';
import { EmployeesDialog } from '@/features/reservations/components/reservation-parts';
import { ShopsStep } from '@/features/transfers/components/CreateTransferSteps';
import { BuyerSelectDialog } from '@/ui/pickers/BuyerPicker';

vi.mock('@/platform/bridge', () => ({ invoke: vi.fn() }));
vi.mock('@/platform/settings-store', () => fakeSettingsModule);

const unreached = getErrorMessage('CONNECTION_LOST');
const noop = () => {};

// [picker, what renders it, its sentence, a move that starts its read]
const pickers: [string, ReactNode, string, (() => void)?][] = [
  ['"Crear nueva tienda"\'s shops', <CreateStorePage />, 'No se pudieron cargar los locales.'],
  ['the reservations\' employees', <EmployeesDialog open onOpenChange={noop} held={[]} onApply={noop} />, 'Ocurrió un error al cargar los empleados'],
  ['a transfer\'s shops', <ShopsStep request={{ products: [] } as never} onChange={noop} />, 'Hubo un error al cargar los locales'],
  [
    'the client picker',
    <BuyerSelectDialog open onOpenChange={noop} onSelect={noop} />,
    'Ocurrió un error al traer los clientes!',
    () => fireEvent.change(screen.getByRole('textbox'), { target: { value: 'Ana' } }),
  ],
];

describe('a picker whose read failed', () => {
  beforeEach(() => {
    vi.spyOn(console, 'log').mockImplementation(() => {});
    vi.spyOn(console, 'error').mockImplementation(() => {});
    vi.mocked(invoke).mockReset();
    vi.mocked(invoke).mockResolvedValue({ error: { message: 'Connection refused', kind: 'unreached' }, result: null });
    vi.stubGlobal('fetch', vi.fn(async () => Promise.reject(new TypeError('Load failed'))));
  });
  afterEach(() => vi.unstubAllGlobals());

  it.each(pickers)('%s says its sentence, why, and reads again on "Reintentar"', async (_name, picker, sentence, start) => {
    renderInShell(picker);
    start?.();
    expect(await screen.findAllByText((text) => text.includes(unreached), {}, { timeout: 3000 })).not.toHaveLength(0);
    expect(screen.getAllByText((text) => text.startsWith(sentence))).not.toHaveLength(0);
    const calls = () => vi.mocked(invoke).mock.calls.length + vi.mocked(fetch).mock.calls.length;
    const before = calls();
    fireEvent.click(screen.getByRole('button', { name: 'Reintentar' }));
    await waitFor(() => expect(calls()).toBeGreaterThan(before));
    expect(screen.queryByText('Connection refused')).toBeNull();
  });
});
