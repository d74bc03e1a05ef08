import { act, renderHook, waitFor } from '@testing-library/react';
import type { TicketData } from '../types';
import { useTicketPrinting } from './use-ticket-printing';

const toast = vi.fn();
vi.mock('@/services/printing/hooks/use-print-toast', () => ({ usePrintToast: () => toast }));

const storeValues = new Map<string, unknown>();
vi.mock('@/platform/store', () => ({
  Store: { load: async () => ({ get: async (key: string) => storeValues.get(key) }) },
}));

const invoke = vi.fn();
vi.mock('@/platform/bridge', () => ({ invoke: (...args: unknown[]) => invoke(...args) }));

const printEposTicket = vi.fn();
vi.mock('@/services/printing/logic/epos/epos-request', () => ({
  printEposTicket: (...args: unknown[]) => printEposTicket(...args),
}));

const printInBrowser = vi.fn();
vi.mock('@/services/printing/hooks/use-browser-ticket-print', () => ({
  useBrowserTicketPrint: () => ({ printTicket: printInBrowser }),
}));

const ticketData: TicketData = {
  businessName: 'Negocio',
  sellerName: 'Ana',
  products: [],
  looseProducts: [],
  subtotal: 0,
  total: 0,
  paymentMethods: [],
};
const htmlContent = '<!DOCTYPE html><title>Ticket de Venta</title>';
const failureToast = {
  title: 'Error de impresora',
  description: 'No se pudo imprimir. Usando impresion del navegador como respaldo.',
  variant: 'destructive',
  duration: 5000,
};

async function loadedHook() {
  const hook = renderHook(() => useTicketPrinting());
  await waitFor(() => expect(hook.result.current.isLoaded).toBe(true));
  return hook;
}

beforeEach(() => {
  storeValues.clear();
  vi.clearAllMocks();
  vi.spyOn(console, 'error').mockImplementation(() => {});
});

describe('useTicketPrinting', () => {
  it('prints through the browser without a configured printer, silently', async () => {
    const { result } = await loadedHook();
    expect(result.current.hasThermalPrinter).toBe(false);
    await act(() => result.current.printTicket({ ticketData, htmlContent }));
    expect(printInBrowser).toHaveBeenCalledWith(htmlContent);
    expect(invoke).not.toHaveBeenCalled();
    expect(toast).not.toHaveBeenCalled();
  });

  it('sends a configured printer to print_ticket unchanged', async () => {
    const printer = { type: 'tcp', host: '10.0.0.9', port: 9100 };
    storeValues.set('printerConfig', { ticketPrinter: printer });
    invoke.mockResolvedValue({ error: null, result: { data: { success: true, bytes_sent: 682 } } });
    const { result } = await loadedHook();
    expect(result.current.hasThermalPrinter).toBe(true);
    await act(() => result.current.printTicket({ ticketData, htmlContent }));
    expect(invoke).toHaveBeenCalledWith('print_ticket', { config: printer, data: ticketData });
    expect(printInBrowser).not.toHaveBeenCalled();
    expect(toast).not.toHaveBeenCalled();
  });

  it.each([
    ['an envelope with an error', () => invoke.mockResolvedValue({ error: { message: 'Connection failed: x' }, result: null }), 'Connection failed: x'],
    ['a rejected call', () => invoke.mockRejectedValue('invalid args `config` for command `print_ticket`: x'), 'invalid args'],
  ])('falls back to the browser after %s', async (_name, arrange, logged) => {
    storeValues.set('printerConfig', { ticketPrinter: { type: 'usb', path: 'COM9', baudRate: 9600 } });
    arrange();
    const { result } = await loadedHook();
    await act(() => result.current.printTicket({ ticketData, htmlContent }));
    expect(toast).toHaveBeenCalledWith(failureToast);
    expect(printInBrowser).toHaveBeenCalledTimes(1);
    expect(console.error).toHaveBeenCalledWith('Thermal print failed, falling back to browser', expect.stringContaining(logged));
  });

  it('prints on an Epson printer itself and falls back when it does not succeed', async () => {
    storeValues.set('printerConfig', { ticketPrinter: { type: 'epson', host: '192.168.1.50', port: 8008 } });
    printEposTicket.mockResolvedValueOnce({ success: true }).mockResolvedValueOnce({ success: false, error: '' });
    const { result } = await loadedHook();
    await act(() => result.current.printTicket({ ticketData, htmlContent }));
    expect(printEposTicket).toHaveBeenCalledWith('192.168.1.50', 8008, ticketData);
    expect(printInBrowser).not.toHaveBeenCalled();

    await act(() => result.current.printTicket({ ticketData, htmlContent }));
    expect(console.error).toHaveBeenCalledWith('Thermal print failed, falling back to browser', 'Epson ePOS print failed');
    expect(toast).toHaveBeenCalledWith(failureToast);
    expect(printInBrowser).toHaveBeenCalledWith(htmlContent);
    expect(invoke).not.toHaveBeenCalled();
  });

  it('does nothing before the settings are read', async () => {
    const { result } = renderHook(() => useTicketPrinting());
    expect(result.current.isLoaded).toBe(false);
    await act(() => result.current.printTicket({ ticketData, htmlContent }));
    expect(printInBrowser).not.toHaveBeenCalled();
    await waitFor(() => expect(result.current.isLoaded).toBe(true));
  });
});
