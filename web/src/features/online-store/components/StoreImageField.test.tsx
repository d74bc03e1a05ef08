import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { StalledCall } from '@/lib/call-limit';
import { StoreImageField } from './StoreImageField';

const upload = vi.hoisted(() => vi.fn());
vi.mock('@/services/catalog/image-upload', () => ({ uploadPublicImage: upload }));

describe('a store image field', () => {
  it('keeps the image when its upload stalls, says why, and "Reintentar" sends the same file', async () => {
    const file = new File(['png'], 'hero.png', { type: 'image/png' });
    upload.mockRejectedValueOnce(new StalledCall(60_000)).mockResolvedValueOnce('https://img.example/hero.png');
    const onChange = vi.fn();
    render(<StoreImageField id="hero-image-file" value="" onChange={onChange} idleText="Subir imagen" />);
    await userEvent.upload(screen.getByTestId('hero-image-file'), file);
    expect(await screen.findByRole('alert')).toHaveTextContent('La operación demoró demasiado tiempo.');
    expect(onChange).not.toHaveBeenCalled();

    await userEvent.click(screen.getByRole('button', { name: 'Reintentar' }));
    await vi.waitFor(() => expect(onChange).toHaveBeenCalledWith('https://img.example/hero.png'));
    expect((upload.mock.calls[1][0] as File[])[0]).toBe(file);
    expect(screen.queryByRole('alert')).toBeNull();
  });
});
