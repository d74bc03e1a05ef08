import { fireEvent, render, screen, within } from '@testing-library/react';
import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { useState } from 'react';
import { MemoryRouter } from 'react-router';
import { describe, expect, it, vi } from 'vitest';
import type { ChequeInfo, PaymentMethodEntry } from '@/domain/sales/order-state';
import { invokeCommand } from '@/platform/invoke-command';
import { TreasuryPaymentBlock } from './TreasuryPaymentBlock';

vi.mock('@/platform/invoke-command', () => ({ invokeCommand: vi.fn() }));

const cash = { id: 'cf-efectivo', name: 'Efectivo', rate: 0, checkoutFeeMdId: 'mdcf-efectivo', icon: 'LiaMoneyBillSolid' };
const card = { id: 'cf-credito', name: 'Tarjeta de crédito', rate: 15, checkoutFeeMdId: 'mdcf-credito', icon: 'BsCreditCard' };
const cheque = { id: 'cf-cheque', name: 'Cheque', rate: 0, checkoutFeeMdId: 'sCVbcgYBHRjCN8', icon: 'LiaMoneyCheckAltSolid' };

function Harness({ amount, thirdParty }: { amount: string; thirdParty?: boolean }) {
  const [lines, setLines] = useState<PaymentMethodEntry[]>([]);
  const [cheques, setCheques] = useState<ChequeInfo[]>([]);
  return (
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <MemoryRouter>
        <TreasuryPaymentBlock amount={amount} methods={[cash, card, cheque]} lines={lines} cheques={cheques} onLinesChange={setLines} onChequesChange={setCheques} chequeSources={thirdParty ? { thirdParty: true } : undefined} />
        <output data-testid="lines">{JSON.stringify(lines.map((line) => [line.checkoutFeeName, line.amount, line.totalAmount]))}</output>
        <output data-testid="cheques">{JSON.stringify(cheques.map((entry) => [entry.checkNumber, entry.amount, entry.checkId]))}</output>
      </MemoryRouter>
    </QueryClientProvider>
  );
}

describe('the treasury payment block', () => {
  it('asks for an amount first, then lines take what is left and no surcharge', () => {
    const { rerender } = render(<Harness amount="" />);
    expect(screen.getByText('Por favor, ingrese un monto para poder seleccionar un método de pago.')).toBeInTheDocument();
    rerender(<Harness amount="1.000,00" />);
    fireEvent.click(screen.getByRole('checkbox', { name: 'Efectivo' }));
    fireEvent.change(screen.getByLabelText('Monto a pagar con Efectivo'), { target: { value: '600' } });
    fireEvent.click(screen.getByRole('checkbox', { name: 'Tarjeta de crédito' }));
    expect(screen.getByTestId('lines').textContent).toBe(JSON.stringify([['Efectivo', 600, 600], ['Tarjeta de crédito', 400, 400]]));
    expect(screen.queryByText(/recargo/)).toBeNull();
    expect(screen.queryByText(/Saldo pendiente|Vuelto/)).toBeNull();
  });

  it('a supplier payment hands over a received cheque from "Cheque de terceros"; the dialog opens on "Cheque propio"', async () => {
    vi.mocked(invokeCommand).mockResolvedValue({
      data: {
        treasury_treasury_checks: [{ id: 'chk-350', checkNumber: '40012345', checkType: 'paper-check', amount: '350.00', bankMdId: 'bank-galicia', dueDate: '2030-01-10T12:00:00.000Z', rel_bank: { id: 'bank-galicia', name: 'Banco Galicia' } }],
        treasury_treasury_checks_aggregate: { aggregate: { count: 1 } },
      },
    });
    render(<Harness amount="400" thirdParty />);
    fireEvent.click(screen.getByRole('checkbox', { name: 'Cheque' }));
    expect(screen.getByText('Debes agregar al menos un cheque')).toBeInTheDocument();
    fireEvent.click(screen.getByRole('button', { name: 'Agregar cheque' }));
    const dialog = screen.getByRole('dialog');
    expect(within(dialog).getByRole('tab', { name: 'Cheque propio' })).toHaveAttribute('aria-selected', 'true');
    fireEvent.mouseDown(within(dialog).getByRole('tab', { name: 'Cheque de terceros' }));
    fireEvent.click(await within(dialog).findByRole('checkbox', { name: 'Cheque 40012345' }));
    expect(within(dialog).getByText('El monto total de los cheques agregados es de: $ 350,00.')).toBeInTheDocument();
    fireEvent.click(within(dialog).getByRole('button', { name: 'Agregar cheque' }));
    expect(screen.getByTestId('cheques').textContent).toBe(JSON.stringify([['40012345', 350, 'chk-350']]));
    expect(screen.getByText('La suma de los cheques ingresados ($ 350,00) es menor al monto total a pagar con cheques ($ 400,00).')).toBeInTheDocument();
    expect(screen.getByText('Debes agregar uno o más cheques por un total de: $ 50,00')).toBeInTheDocument();
  });
});
