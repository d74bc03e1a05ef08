import { render, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import type { TicketHtmlData } from '@/services/printing/types';
import { QuickSaleTicketPreview } from './QuickSaleTicketPreview';

const data: TicketHtmlData = {
  businessName: 'Kiosco <b>',
  localAddress: '',
  sellerName: 'Ana',
  productos: [{ quantity: 2, product: { title: 'Galletitas de agua sin sal' }, finalPrice: 1000 }],
  productosSueltos: [{ quantity: 0.5, unitType: 'kg', rel_product: { title: 'Queso' }, finalPrice: 2250 }],
  subtotal: 3250,
  discounts: 0,
  appliedCouponsAmount: 250,
  appliedOffersAmount: 100,
  total: 3000,
  paymentMethods: [{ checkoutFeeName: 'QR' }],
};

describe('QuickSaleTicketPreview', () => {
  it('shows the receipt as it will print and stays busy while printing', async () => {
    let finish!: () => void;
    const onPrint = vi.fn(() => new Promise<void>((resolve) => (finish = resolve)));
    const user = userEvent.setup();
    render(<QuickSaleTicketPreview data={data} onBack={vi.fn()} onPrint={onPrint} onFinish={vi.fn()} />);

    const preview = screen.getByTestId('ticket-preview');
    expect(preview).toHaveTextContent('KIOSCO <B>');
    expect(preview).not.toHaveTextContent('Dir:');
    expect(preview).toHaveTextContent('2x Galletitas de a...$ 1.000,00');
    expect(preview).toHaveTextContent('0.5kg Queso...$ 2.250,00');
    expect(preview).toHaveTextContent('Cupones:-$ 250,00');
    expect(preview).not.toHaveTextContent('Descuentos');
    expect(preview).not.toHaveTextContent('Ofertas');
    expect(preview).toHaveTextContent('Método: QR');

    await user.click(screen.getByRole('button', { name: 'Imprimir ticket' }));
    expect(screen.getByRole('button', { name: 'Imprimiendo...' })).toBeDisabled();
    finish();
    await waitFor(() => expect(screen.getByRole('button', { name: 'Imprimir ticket' })).toBeEnabled());
  });
});
