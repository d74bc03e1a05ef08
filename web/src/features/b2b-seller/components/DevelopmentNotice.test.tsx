import { fireEvent, render, screen, waitFor } from '@testing-library/react';
import { toast } from '@/lib/toast/toast-queue';
import { DevelopmentNotice } from './DevelopmentNotice';

vi.mock('@/lib/toast/toast-queue', () => ({ toast: vi.fn() }));

describe('the seller area notice', () => {
  it('asks for every field, then always tells the report could not be sent and keeps it', async () => {
    render(<DevelopmentNotice />);
    fireEvent.click(screen.getByRole('button', { name: 'reportalo aquí' }));
    fireEvent.change(screen.getByLabelText('Nombre completo'), { target: { value: 'Laura Giménez' } });
    fireEvent.change(screen.getByLabelText('Email'), { target: { value: 'laura@donpepe.com.ar' } });
    fireEvent.click(screen.getByRole('button', { name: 'Enviar mensaje' }));
    expect(await screen.findByRole('alert')).toHaveTextContent('Por favor, completá todos los campos.');
    expect(toast).not.toHaveBeenCalled();

    fireEvent.change(screen.getByLabelText('Mensaje'), { target: { value: 'No carga el catálogo' } });
    fireEvent.click(screen.getByRole('button', { name: 'Enviar mensaje' }));
    await waitFor(() => expect(toast).toHaveBeenCalledWith(expect.objectContaining({ description: 'Ocurrió un error al enviar el mensaje. Por favor, intentá nuevamente.' })));
    expect(screen.getByLabelText('Mensaje')).toHaveValue('No carga el catálogo');
  });
});
