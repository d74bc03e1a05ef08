import { screen, within } from '@testing-library/react';
import { employee, owner, renderInShell } from '@/test/layout-test-support';
import { invokeCommand } from '@/platform/invoke-command';
import { transferOf } from '../logic/transfer-fixtures.test-support';
import { TransfersPage } from './TransfersPage';

vi.mock('@/platform/invoke-command', () => ({ invokeCommand: vi.fn() }));

const today = (hour: number) => { const at = new Date(); at.setHours(hour, 0, 0, 0); return at.toISOString(); };
const rows = [transferOf({ id: 'aaaa1111-x', createdAt: today(9) }), transferOf({ id: 'bbbb2222-x', createdAt: today(11), status: 'inTransit' })];

beforeEach(() => {
  vi.clearAllMocks();
  vi.mocked(invokeCommand).mockResolvedValue({ data: { inventory_inventory_transfers: rows, inventory_inventory_transfers_aggregate: { aggregate: { count: 2 } } } });
});

const sentOperators = () => (vi.mocked(invokeCommand).mock.calls.at(-1)![1] as { params: { operators: { operator: string; fieldName?: string; variableValue?: unknown }[] } }).params.operators;

describe('the transfer list', () => {
  it('groups today\'s transfers under "Hoy", the newer first, and presets the code from the link', async () => {
    renderInShell(<TransfersPage />, { user: owner, path: '/inventario/transferencia-de-mercaderia?transferId=bbbb2222' });
    const group = await screen.findByRole('region', { name: /^Hoy \(/ });
    expect(within(group).getAllByText(/^ID: /).map((node) => node.textContent)).toEqual(['ID: bbbb2222', 'ID: aaaa1111']);
    expect(within(group).getByText('En camino')).toBeTruthy();
    expect(screen.getByText('Código: bbbb2222')).toBeTruthy();
    expect(sentOperators().find((entry) => entry.operator === 'where' && entry.fieldName === 'id')?.variableValue).toBe('%bbbb2222%');
    expect(screen.getByRole('button', { name: 'Crear solicitud' })).toBeTruthy();
  });

  it('reads an employee\'s own shops\' transfers, and without the write right offers no request', async () => {
    renderInShell(<TransfersPage />, { user: employee([{ path: '/inventario/transferencia-de-mercaderia', permissions: ['r'] }], { assignedWarehouses: ['wh-centro'] }), path: '/inventario/transferencia-de-mercaderia' });
    await screen.findByRole('region', { name: /^Hoy \(/ });
    expect(sentOperators().filter((entry) => entry.operator.startsWith('customWhere')).map((entry) => entry.variableValue)).toEqual([
      '_or: [{warehouseDispatchId: {_in: ["wh-centro"]}}, {warehouseRequestId: {_in: ["wh-centro"]}}]',
      '_or: [{warehouseDispatchId: {_in: ["wh-centro"]}}, {warehouseRequestId: {_in: ["wh-centro"]}}]',
    ]);
    expect(screen.queryByRole('button', { name: 'Crear solicitud' })).toBeNull();
  });
});
