import { act, fireEvent, render, screen } from '@testing-library/react';
import { getToasts, resetToastsForTests } from '@/lib/toast/toast-queue';
import { CsvUploadDialog } from './CsvUploadDialog';

function choose(file: File) {
  fireEvent.change(screen.getByTestId('csv-file-input'), { target: { files: [file] } });
}

const csv = new File(['id;costo\n1;100'], 'precios.csv', { type: 'text/csv' });

describe('CsvUploadDialog', () => {
  beforeEach(() => resetToastsForTests());

  it('refuses a file that is not CSV before sending anything', () => {
    const upload = vi.fn();
    render(<CsvUploadDialog open onOpenChange={() => {}} upload={upload} />);
    choose(new File(['x'], 'notas.txt', { type: 'text/plain' }));
    expect(getToasts().map((entry) => entry.description)).toEqual(['Por favor, selecciona un archivo CSV.']);
    expect(screen.queryByText(/Archivo seleccionado/)).toBeNull();
    expect(screen.getByRole('button', { name: 'Subir' })).toBeDisabled();
    expect(upload).not.toHaveBeenCalled();
  });

  it('sends once on a double click and tells the outcome until closed', async () => {
    let finish: () => void = () => {};
    const upload = vi.fn(() => new Promise<void>((resolve) => (finish = resolve)));
    const onOpenChange = vi.fn();
    render(<CsvUploadDialog open onOpenChange={onOpenChange} upload={upload} />);
    choose(csv);
    expect(screen.getByText('Archivo seleccionado: precios.csv')).toBeInTheDocument();
    const send = screen.getByRole('button', { name: 'Subir' });
    fireEvent.click(send);
    fireEvent.click(send);
    await act(async () => finish());
    expect(upload).toHaveBeenCalledTimes(1);
    expect(upload).toHaveBeenCalledWith(csv);
    expect(screen.getByText('El inventario ha sido modificado correctamente.')).toBeInTheDocument();
  });

  it('shows the failure face when the send is refused', async () => {
    render(<CsvUploadDialog open onOpenChange={() => {}} upload={() => Promise.reject(new Error('500'))} />);
    choose(new File(['x'], 'precios.csv', { type: '' }));
    await act(async () => fireEvent.click(screen.getByRole('button', { name: 'Subir' })));
    expect(screen.getByText('Ha ocurrido un error al subir el archivo. Por favor, intenta de nuevo.')).toBeInTheDocument();
  });
});
