import { fireEvent, screen, within } from '@testing-library/react';
import { renderInShell } from '@/test/layout-test-support';
import { invokeCommand } from '@/platform/invoke-command';
import { closedDesksFilterStore } from '../stores/closed-desks-filter';
import { ClosedCashDesksPage } from './ClosedCashDesksPage';

vi.mock('@/platform/invoke-command', () => ({ invokeCommand: vi.fn() }));

const desk = (id: string, closedAmount: string, records: unknown[] = []) => ({
  id,
  warehouseId: 'wh-1',
  status: 'closed',
  openAmount: '0.00',
  closedAt: '2025-03-13T20:00:00.000Z',
  closedAmount,
  creditAmount: '0.00',
  debitAmount: '500.00',
  rel_warehouse: { id: 'wh-1', name: 'Local Palermo' },
  treasury_cash_desk_records: records,
});

type Read = { params: { tableName: string; operators: { operator: string; fieldName?: string; variableValue?: unknown }[] } };

function answer(desks: unknown[]) {
  vi.mocked(invokeCommand).mockImplementation(async (_command, args) => {
    const { tableName } = (args as Read).params;
    if (tableName === 'inventory_warehouses') return { data: { inventory_warehouses: [{ id: 'wh-1', name: 'Local Palermo' }, { id: 'wh-2', name: 'Local Centro' }] } };
    return { data: { treasury_treasury_cash_desk: desks, treasury_treasury_cash_desk_aggregate: { aggregate: { count: desks.length } } } };
  });
}

describe('the closed desks', () => {
  beforeEach(() => {
    vi.clearAllMocks();
    closedDesksFilterStore.setState({ warehouseId: '' });
  });

  it('writes a closing below 0 in red and one at 0 or more in green, and a row opens its lists without refunds', async () => {
    answer([
      desk('cd-red', '-500.00', [
        { id: 'r1', type: 'out', origin: 'expense', amount: '500.00', paymentMethod: 'Efectivo' },
        { id: 'r2', type: 'out', origin: 'refund', amount: '50.00', paymentMethod: 'Efectivo' },
      ]),
      desk('cd-green', '0.00'),
    ]);
    renderInShell(<ClosedCashDesksPage />);
    const red = within(await screen.findByTestId('closed-desk-cd-red')).getByTestId('closing-amount');
    expect(red).toHaveTextContent('- $ 500,00');
    expect(red.className).toContain('text-red-600');
    expect(within(screen.getByTestId('closed-desk-cd-green')).getByTestId('closing-amount').className).toContain('text-emerald-600');
    fireEvent.click(screen.getByTestId('closed-desk-cd-red'));
    expect(await screen.findByTestId('desk-group-expenses')).toHaveTextContent('Total: $ 500,00');
    expect(screen.queryByTestId('desk-group-refunds')).toBeNull();
  });

  it('keeps the chosen shop in its store and reads only its closed desks', async () => {
    answer([]);
    renderInShell(<ClosedCashDesksPage />);
    expect(await screen.findByText('No se encontraron cajas cerradas...')).toBeInTheDocument();
    await screen.findByRole('option', { name: 'Local Centro' });
    fireEvent.change(screen.getByRole('combobox'), { target: { value: 'wh-2' } });
    expect(closedDesksFilterStore.getState().warehouseId).toBe('wh-2');
    await vi.waitFor(() => {
      const last = vi.mocked(invokeCommand).mock.calls.map(([, args]) => (args as Read).params).filter((params) => params.tableName === 'treasury_treasury_cash_desk').at(-1);
      expect(last?.operators.filter((entry) => entry.operator === 'where').map((entry) => [entry.fieldName, entry.variableValue])).toEqual([
        ['status', 'closed'],
        ['warehouseId', 'wh-2'],
      ]);
    });
    expect(screen.getByRole('button', { name: 'Limpiar filtros' })).toBeInTheDocument();
  });
});
