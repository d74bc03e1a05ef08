import { fireEvent, screen, waitFor } from '@testing-library/react';
import { employee, renderInShell } from '@/test/layout-test-support';
import { invokeCommand } from '@/platform/invoke-command';
import { ExpenseForm } from './ExpenseForm';

vi.mock('@/platform/invoke-command', () => ({ invokeCommand: vi.fn() }));

const rows: Record<string, unknown[]> = {
  inventory_warehouses: [{ id: 'wh-1', name: 'Local Centro', address: null }],
  people_employees: [],
  masterdata_expenses: [{ id: 'mde-alquiler', type: 'Alquiler' }],
  pricing_price_checkout_fees: [{ id: 'cf-efectivo', checkoutFeeMdId: 'mdcf-efectivo', name: 'Efectivo', rate: 0 }],
  masterdata_banks: [],
  treasury_treasury_cash_desk: [{ id: 'cd-1', warehouseId: 'wh-1', status: 'open', openAmount: '0.00', openedAt: new Date().toISOString() }],
};

describe('the expense form', () => {
  beforeEach(() => {
    vi.mocked(invokeCommand).mockImplementation(async (_command, args) => {
      const { tableName } = (args as { params: { tableName: string } }).params;
      return { data: { [tableName]: rows[tableName] ?? [], [`${tableName}_aggregate`]: { aggregate: { count: (rows[tableName] ?? []).length } } } };
    });
  });

  it('takes a single shop at once, and a new amount empties the payment lines', async () => {
    const onSend = vi.fn();
    const cashier = employee([{ path: '/tesoreria/gastos', permissions: ['r', 'w'] }]);
    renderInShell(<ExpenseForm mode="add" start={{ employeeId: '', warehouseId: '', amount: '', typeId: '', description: '', lines: [], cheques: [] }} sending={false} onSend={onSend} />, { user: cashier });
    expect(await screen.findByText('Solo hay un local disponible')).toBeInTheDocument();
    expect(screen.getByText(/Aquí puedes seleccionar al usuario\/empleado al cual se le aplica este gasto\./)).toBeInTheDocument();
    fireEvent.change(screen.getByLabelText(/Monto del gasto/), { target: { value: '500' } });
    fireEvent.click(await screen.findByRole('checkbox', { name: 'Efectivo' }));
    expect(screen.getByRole('checkbox', { name: 'Efectivo' })).toHaveAttribute('data-state', 'checked');
    fireEvent.change(screen.getByLabelText(/Monto del gasto/), { target: { value: '600' } });
    expect(screen.getByRole('checkbox', { name: 'Efectivo' })).toHaveAttribute('data-state', 'unchecked');
    fireEvent.click(screen.getByRole('checkbox', { name: 'Efectivo' }));
    const add = screen.getByRole('button', { name: 'Agregar gasto' });
    await waitFor(() => expect(add).toBeEnabled());
    fireEvent.click(add);
    await waitFor(() => expect(onSend).toHaveBeenCalled());
    const [draft] = onSend.mock.calls[0];
    expect(draft).toMatchObject({ warehouseId: 'wh-1', typeId: 'mde-alquiler', type: 'Alquiler', amount: '600' });
    expect(draft.lines.map((line: { checkoutFeeName: string; amount: number }) => [line.checkoutFeeName, line.amount])).toEqual([['Efectivo', 600]]);
  });
});
