import { render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { PrinterSettings } from './PrinterSettings';

const toast = vi.fn();
vi.mock('@/services/printing/hooks/use-print-toast', () => ({ usePrintToast: () => toast }));

// A settings store that keeps what is saved, like settings.json.
const saved = new Map<string, unknown>();
const pending = new Map<string, unknown>();
vi.mock('@/platform/store', () => ({
  Store: {
    load: async () => ({
      get: async (key: string) => saved.get(key),
      set: async (key: string, value: unknown) => void pending.set(key, value),
      delete: async (key: string) => pending.set(key, undefined),
      save: async () => {
        for (const [key, value] of pending) value === undefined ? saved.delete(key) : saved.set(key, value);
        pending.clear();
      },
    }),
  },
}));

const answers: Record<string, () => Promise<unknown>> = {};
const invoke = vi.fn((cmd: string, ..._rest: unknown[]) => (answers[cmd] ?? (async () => ({ error: null, result: { data: [] } })))());
vi.mock('@/platform/bridge', () => ({ invoke: (cmd: string, args: unknown) => invoke(cmd, args) }));

const sendEposRequest = vi.fn();
vi.mock('@/services/printing/logic/epos/epos-request', () => ({
  sendEposRequest: (...args: unknown[]) => sendEposRequest(...args),
}));

async function openSettings() {
  render(<PrinterSettings />);
  return screen.findByTestId('printer-settings');
}

const typeSelect = () => screen.getByLabelText('Tipo de conexión');

beforeEach(() => {
  saved.clear();
  pending.clear();
  for (const key of Object.keys(answers)) delete answers[key];
  vi.clearAllMocks();
});

describe('PrinterSettings', () => {
  it('opens on the serial type with the listed ports, and no delete without a stored printer', async () => {
    answers.list_printers = async () => ({ error: null, result: { data: [{ name: '/dev/ttyUSB0' }, { name: '/dev/ttyS1' }] } });
    await openSettings();
    expect(typeSelect()).toHaveValue('usb');
    const port = screen.getByLabelText('Puerto');
    await waitFor(() => expect(within(port).getAllByRole('option').map((o) => o.textContent)).toEqual([
      'Selecciona un puerto',
      '/dev/ttyUSB0',
      '/dev/ttyS1',
    ]));
    expect(screen.queryByText('Eliminar configuración')).toBeNull();
    expect(invoke).toHaveBeenCalledWith('list_printers', undefined);
    expect(invoke).not.toHaveBeenCalledWith('list_cups_printers', undefined);
  });

  it('saves a TCP printer, then deletes it', async () => {
    const user = userEvent.setup();
    await openSettings();
    await user.selectOptions(typeSelect(), 'tcp');
    await user.type(screen.getByLabelText('Host / IP'), '10.0.0.7');
    await user.clear(screen.getByLabelText('Puerto'));
    await user.click(screen.getByText('Guardar'));
    await waitFor(() => expect(saved.get('printerConfig')).toEqual({ ticketPrinter: { type: 'tcp', host: '10.0.0.7', port: 9100 } }));
    expect(toast).toHaveBeenLastCalledWith(expect.objectContaining({ title: 'Configuracion guardada', variant: 'success' }));

    await user.click(await screen.findByText('Eliminar configuración'));
    await waitFor(() => expect(saved.has('printerConfig')).toBe(false));
    expect(toast).toHaveBeenLastCalledWith(expect.objectContaining({ title: 'Impresora eliminada' }));
    expect(screen.getByLabelText('Host / IP')).toHaveValue('');
    expect(typeSelect()).toHaveValue('tcp');
    expect(screen.queryByText('Eliminar configuración')).toBeNull();
  });

  it('refuses to save or test an incomplete printer', async () => {
    const user = userEvent.setup();
    await openSettings();
    await user.click(screen.getByText('Guardar'));
    expect(toast).toHaveBeenLastCalledWith(expect.objectContaining({ description: 'Completa la configuracion de la impresora.' }));
    await user.click(screen.getByText('Probar impresora'));
    expect(toast).toHaveBeenLastCalledWith(expect.objectContaining({ description: 'Completa la configuracion antes de hacer una prueba.' }));
    expect(saved.size).toBe(0);
  });

  it.each([
    ['a printed test page', async () => ({ error: null, result: { data: { success: true, bytes_sent: 142 } } }), 'Prueba exitosa'],
    ['an envelope with an error', async () => ({ error: { message: 'Connection failed: refused' }, result: null }), 'Error de conexion'],
    ['a rejected call', async () => Promise.reject('invalid args'), 'Error de conexion'],
  ])('tells the test result after %s', async (_name, answer, title) => {
    answers.test_printer = answer;
    saved.set('printerConfig', { ticketPrinter: { type: 'tcp', host: '127.0.0.1', port: 9100 } });
    const user = userEvent.setup();
    await openSettings();
    await waitFor(() => expect(screen.getByLabelText('Host / IP')).toHaveValue('127.0.0.1'));
    await user.click(screen.getByText('Probar impresora'));
    await waitFor(() => expect(toast).toHaveBeenLastCalledWith(expect.objectContaining({ title })));
    expect(invoke).toHaveBeenCalledWith('test_printer', { config: { type: 'tcp', host: '127.0.0.1', port: 9100 } });
    expect(saved.get('printerConfig')).toEqual({ ticketPrinter: { type: 'tcp', host: '127.0.0.1', port: 9100 } });
  });

  it('tests an Epson printer over ePOS-Print and counts only a success', async () => {
    saved.set('printerConfig', { ticketPrinter: { type: 'epson', host: '192.168.1.50', port: 8008 } });
    sendEposRequest.mockResolvedValue({ success: false, error: 'EPTR_COVER_OPEN' });
    const user = userEvent.setup();
    await openSettings();
    await waitFor(() => expect(typeSelect()).toHaveValue('epson'));
    await user.click(screen.getByText('Probar impresora'));
    await waitFor(() => expect(toast).toHaveBeenLastCalledWith(expect.objectContaining({ title: 'Error de conexion' })));
    expect(sendEposRequest).toHaveBeenCalledWith('192.168.1.50', 8008, expect.stringContaining('Printer test OK'));
    expect(invoke).not.toHaveBeenCalledWith('test_printer', expect.anything());
  });
});
