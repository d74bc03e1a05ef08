import { fireEvent, render, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { BarcodeLabelDialog } from './BarcodeLabelDialog';

const toast = vi.fn();
vi.mock('@/services/printing/hooks/use-print-toast', () => ({ usePrintToast: () => toast }));

let storedConfig: unknown;
vi.mock('@/platform/store', () => ({
  Store: { load: async () => ({ get: async () => storedConfig }) },
}));

const invoke = vi.fn();
vi.mock('@/platform/bridge', () => ({ invoke: (...args: unknown[]) => invoke(...args) }));

const printEposLabels = vi.fn();
vi.mock('@/services/printing/logic/epos/epos-request', () => ({
  printEposLabels: (...args: unknown[]) => printEposLabels(...args),
}));

beforeAll(() => {
  vi.spyOn(HTMLCanvasElement.prototype, 'getContext').mockReturnValue({
    font: '',
    measureText: (text: string) => ({ width: text.length * 7 }),
  } as unknown as CanvasRenderingContext2D);
});
beforeEach(() => {
  storedConfig = undefined;
  vi.clearAllMocks();
});

const tcp = { type: 'tcp', host: '10.0.0.9', port: 9100 };

async function openDialog(props: Parameters<typeof BarcodeLabelDialog>[0]) {
  const user = userEvent.setup();
  render(<BarcodeLabelDialog {...props} />);
  await user.click(screen.getByRole('button', { name: 'Imprimir código de barras' }));
  await screen.findByText('Modo de impresión');
  return user;
}

describe('BarcodeLabelDialog', () => {
  it('offers the thermal mode only with a configured printer', async () => {
    await openDialog({ code: '779' });
    expect(screen.getByLabelText('Manual')).toBeChecked();
    expect(screen.queryByLabelText('Impresora termica')).toBeNull();
    expect(screen.getByRole('button', { name: 'Imprimir 1 código' })).toBeEnabled();
  });

  it('prints labels on the native printer with the typed copies', async () => {
    storedConfig = { ticketPrinter: tcp };
    invoke.mockResolvedValue({ error: null, result: { data: { success: true, bytes_sent: 400 } } });
    const user = await openDialog({ code: '2001', productName: '', unitPrice: 1500, price: 3000, unitType: 'kg' });
    await user.click(await screen.findByLabelText('Impresora termica'));
    expect(screen.getByTestId('label-preview')).toHaveTextContent('IMPORTE $ 3.000,00');
    fireEvent.change(screen.getByLabelText('Cantidad de etiquetas'), { target: { value: '2.5' } });
    await user.selectOptions(screen.getByLabelText('Tamaño de etiqueta'), 'large');
    await user.click(screen.getByRole('button', { name: 'Imprimir 2.5 etiquetas' }));
    await waitFor(() => expect(toast).toHaveBeenCalled());
    expect(invoke).toHaveBeenCalledWith('print_labels', {
      config: tcp,
      data: {
        labels: [{ productName: '2001', barcode: '2001', price: 3000, unitPrice: 1500, unitType: 'kg' }],
        copiesPerLabel: 2,
        labelSize: 'large',
      },
    });
    expect(toast).toHaveBeenCalledWith({
      title: 'Etiqueta impresa',
      description: 'Se imprimieron 2.5 etiqueta(s) correctamente.',
      variant: 'success',
      duration: 3000,
    });
    // A print that went through gives the screen back.
    await waitFor(() => expect(screen.queryByText('Modo de impresión')).toBeNull());
  });

  it('lets the copies field be emptied while typing and checks it on print', async () => {
    storedConfig = { ticketPrinter: tcp };
    invoke.mockResolvedValue({ error: null, result: { data: { success: true, bytes_sent: 400 } } });
    const user = await openDialog({ code: '779', productName: 'Yerba' });
    await user.click(await screen.findByLabelText('Impresora termica'));
    const field = screen.getByLabelText('Cantidad de etiquetas');
    await user.clear(field);
    await user.click(screen.getByRole('button', { name: 'Imprimir etiquetas' }));
    expect(screen.getByText('Ingresá una cantidad de etiquetas de al menos 1.')).toBeInTheDocument();
    expect(invoke).not.toHaveBeenCalled();
    await user.type(field, '2');
    expect(screen.queryByText('Ingresá una cantidad de etiquetas de al menos 1.')).toBeNull();
    await user.click(screen.getByRole('button', { name: 'Imprimir 2 etiquetas' }));
    await waitFor(() => expect(invoke).toHaveBeenCalledWith('print_labels', expect.objectContaining({ data: expect.objectContaining({ copiesPerLabel: 2 }) })));
  });

  it.each([
    ['an envelope with an error', () => invoke.mockResolvedValue({ error: { message: 'Connection failed: x' }, result: null })],
    ['a rejected call', () => invoke.mockRejectedValue('invalid args')],
  ])('tells a failed print after %s', async (_name, arrange) => {
    storedConfig = { ticketPrinter: tcp };
    arrange();
    const user = await openDialog({ code: '779', productName: 'Yerba' });
    await user.click(await screen.findByLabelText('Impresora termica'));
    await user.click(screen.getByRole('button', { name: 'Imprimir 1 etiqueta' }));
    await waitFor(() =>
      expect(toast).toHaveBeenCalledWith(expect.objectContaining({ title: 'Error de impresora', variant: 'destructive' })),
    );
    expect(screen.getByRole('button', { name: 'Imprimir 1 etiqueta' })).toBeEnabled();
  });

  it('keeps the copies within what one print may ask for', async () => {
    storedConfig = { ticketPrinter: { type: 'epson', host: '192.168.1.50', port: 8008 } };
    printEposLabels.mockResolvedValue({ success: true });
    const user = await openDialog({ code: '779', productName: 'Yerba' });
    await user.click(await screen.findByLabelText('Impresora termica'));
    fireEvent.change(screen.getByLabelText('Cantidad de etiquetas'), { target: { value: '5000' } });
    await user.click(screen.getByRole('button', { name: 'Imprimir 100 etiquetas' }));
    await waitFor(() => expect(printEposLabels).toHaveBeenCalledWith('192.168.1.50', 8008, { productName: 'Yerba', barcode: '779' }, 100));
    expect(invoke).not.toHaveBeenCalled();
  });

  it('stops sheets too small for one code and invalid custom sizes', async () => {
    const user = await openDialog({ code: '779' });
    await user.click(screen.getByLabelText('Personalizado'));
    fireEvent.change(screen.getByLabelText('Ancho (cm)'), { target: { value: '0' } });
    expect(screen.getByText('Ingresa dimensiones válidas (entre 0.1 y 20 cm)')).toBeInTheDocument();
    expect(screen.getByRole('button', { name: 'Imprimir 1 código' })).toBeDisabled();

    await user.click(screen.getByLabelText('Optimizado por hoja'));
    expect(screen.getByTestId('sheet-summary')).toHaveTextContent('4 columnas x 13 filas');
    await user.selectOptions(screen.getByLabelText('Tamaño de hoja'), 'custom');
    fireEvent.change(screen.getByLabelText('Ancho (cm)'), { target: { value: '5' } });
    fireEvent.change(screen.getByLabelText('Alto (cm)'), { target: { value: '4' } });
    expect(screen.getByRole('alert')).toHaveTextContent('La hoja es muy pequeña');
    expect(screen.getByRole('button', { name: 'Imprimir 0 códigos' })).toBeDisabled();
  });

  it('writes the sheet into a print window', async () => {
    const written: string[] = [];
    const print = vi.fn();
    const fake = { document: { open: vi.fn(), write: (html: string) => written.push(html), close: vi.fn() }, print };
    const open = vi.spyOn(window, 'open').mockReturnValue(fake as unknown as Window);
    const user = await openDialog({ code: '779' });
    fireEvent.change(screen.getByLabelText('Cantidad de códigos a imprimir'), { target: { value: '3' } });
    await user.click(screen.getByRole('button', { name: 'Imprimir 3 códigos' }));
    expect(open).toHaveBeenCalledWith('', '_blank', 'width=793,height=1122');
    expect(written[0].match(/class="barcode-container"/g)).toHaveLength(3);
    expect(print).toHaveBeenCalled();
    open.mockRestore();
  });
});
