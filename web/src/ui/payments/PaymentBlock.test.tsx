import { fireEvent, render, screen, within } from '@testing-library/react';
import { useState } from 'react';
import { MemoryRouter } from 'react-router';
import { describe, expect, it } from 'vitest';
import type { ChequeInfo, PaymentMethodEntry } from '@/domain/sales/order-state';
import { paymentLine } from '@/domain/sales/payment-lines';
import { orderLeftToPay } from '@/ui/payments/use-order-payment-block';
import { PaymentBlock } from './PaymentBlock';

const cash = { id: 'cf-efectivo', name: 'Efectivo', rate: 0, checkoutFeeMdId: 'mdcf-efectivo', icon: 'LiaMoneyBillSolid' };
const cheque = { id: 'cf-cheque', name: 'Cheque', rate: 10, checkoutFeeMdId: 'sCVbcgYBHRjCN8', icon: 'LiaMoneyCheckAltSolid' };

/** The block with its lines and cheques held the way a screen holds them. */
function Harness({ due, paid, walkInClient }: { due: number; paid?: number; walkInClient: boolean }) {
  const [lines, setLines] = useState<PaymentMethodEntry[]>(paid === undefined ? [] : [paymentLine(cash, paid, [])]);
  const [cheques, setCheques] = useState<ChequeInfo[]>([]);
  return (
    <MemoryRouter>
      <PaymentBlock due={due} methods={[cash, cheque]} lines={lines} cheques={cheques} walkInClient={walkInClient} onLinesChange={setLines} onChequesChange={setCheques} banks={{ items: [{ id: 'bank-nacion', name: 'Banco Nación' }] }} />
    </MemoryRouter>
  );
}

describe('payment block', () => {
  it.each([
    ['999,99 from the walk-in client', 999.99, true, '$ 0,01', ['Pendiente de pago'], 'ya que el cliente mostrador no puede contraer deuda', true],
    ['999,99 from a registered client', 999.99, false, '$ 0,01', ['Pendiente de pago'], 'Esto generará una deuda al cliente.', true],
    ['the whole 1.000,00', 1000, true, '$ 0,00', ['Pagado'], undefined, false],
    ['1.000,50, with change', 1000.5, true, '-$0,50', ['Pagado', 'Debes dar vuelto'], undefined, false],
  ])('paid %s of 1.000,00', (_, paid, walkInClient, left, badges, warning, leftToPay) => {
    render(<Harness due={1000} paid={paid} walkInClient={walkInClient} />);
    expect(screen.getByTestId('payment-left')).toHaveTextContent(left);
    for (const badge of badges) expect(screen.getByText(badge)).toBeInTheDocument();
    if (warning) expect(screen.getByText(/El monto total de la orden no ha sido cubierto/)).toHaveTextContent(warning);
    else expect(screen.queryByText(/no ha sido cubierto/)).toBeNull();
    expect(screen.queryByTestId('payment-change')?.textContent ?? null).toBe(paid > 1000 ? '$ 0,50' : null);
    expect(orderLeftToPay({ hasCustomTotal: false, customTotal: '', shippingPrice: 0, total: 1000, paymentMethods: [paymentLine(cash, paid, [])], checkInfo: [] })).toBe(leftToPay);
  });

  it('ticks a method for what is left, shows its surcharge, and caps a cheque at the cheque line', () => {
    render(<Harness due={1000} paid={600} walkInClient={false} />);
    fireEvent.click(screen.getByRole('checkbox', { name: 'Cheque' }));
    expect(screen.getByLabelText('Monto a pagar con Cheque')).toHaveValue('400,00');
    expect(screen.getByText(/\+ recargo de \$ 40,00, debe abonar: \$ 440,00/)).toBeInTheDocument();
    expect(screen.getByText('Debes agregar al menos un cheque')).toBeInTheDocument();

    fireEvent.click(within(screen.getByTestId('cheque-list')).getByRole('button', { name: 'Agregar cheque' }));
    const dialog = screen.getByRole('dialog');
    expect(within(dialog).getByText('Puedes agregar un cheque con un monto máximo de: $ 440,00.')).toBeInTheDocument();
    fireEvent.change(within(dialog).getByLabelText('Número de cheque'), { target: { value: '0001234' } });
    fireEvent.change(within(dialog).getByLabelText('Monto del cheque'), { target: { value: '500' } });
    fireEvent.change(within(dialog).getByLabelText('Banco'), { target: { value: 'bank-nacion' } });
    fireEvent.change(within(dialog).getByLabelText('Fecha de vencimiento'), { target: { value: '30/12/2026' } });
    fireEvent.click(within(dialog).getByRole('button', { name: 'Agregar cheque' }));

    const list = screen.getByTestId('cheque-list');
    expect(within(list).getByText('Monto: $ 440,00')).toBeInTheDocument();
    expect(within(list).getByText('Fecha de vencimento: 30/12/2026')).toBeInTheDocument();
    expect(screen.getByText('Pagado')).toBeInTheDocument();

    fireEvent.click(screen.getByRole('checkbox', { name: 'Cheque' }));
    expect(screen.queryByTestId('cheque-list')).toBeNull();
  });
});
