import { fireEvent, screen, waitFor } from '@testing-library/react';
import { useState } from 'react';
import { employee, renderInShell } from '@/test/layout-test-support';
import { BffClient } from '@/services/bff-client';
import type { Warehouse } from '@/services/catalog/catalog-lists';
import { WarehousesFilterField } from '../filters/WarehousesFilterField';
import { WarehouseChoiceField } from './warehouse-pickers';

vi.mock('@/services/bff-client', () => ({ BffClient: { get: vi.fn() } }));

const shops = [
  { id: 'wh-centro', name: 'Local Centro' },
  { id: 'wh-palermo', name: 'Local Palermo' },
];
const asked = () => vi.mocked(BffClient.get).mock.calls.map(([request]) => (request as { params: Record<string, unknown> }).params);

beforeEach(() => {
  vi.clearAllMocks();
  vi.mocked(BffClient.get).mockResolvedValue({ data: shops, total: 2 });
});

function SingleChoice() {
  const [shop, setShop] = useState<Warehouse | null>(null);
  const [open, setOpen] = useState(false);
  return <WarehouseChoiceField shop={shop} onChange={setShop} open={open} onOpenChange={setOpen} />;
}

describe('shop choosers', () => {
  it('a form takes one shop, shows it, offers to change or remove it', async () => {
    renderInShell(<SingleChoice />);
    expect(screen.getByText('No hay local seleccionado')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Agregar local' }));
    fireEvent.click(await screen.findByText('Local Palermo'));
    await waitFor(() => expect(screen.getByRole('button', { name: 'Modificar local' })).toBeTruthy());
    expect(screen.getByText('Local Palermo')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Quitar local' }));
    expect(screen.getByText('No hay local seleccionado')).toBeTruthy();
    expect(asked()[0]).toMatchObject({ sort_by: 'id', sort_order: 'ASC' });
  });

  it('a user who is not an owner is offered only the assigned shops', async () => {
    renderInShell(<SingleChoice />, { user: employee([], { assignedWarehouses: ['wh-palermo'] }) });
    fireEvent.click(screen.getByRole('button', { name: 'Agregar local' }));
    await screen.findByText('Local Palermo');
    expect(asked()[0]).toMatchObject({ id: 'wh-palermo' });
  });

  it('"Elegir local/es" ticks several; its button names what it adds; the chips take one off', async () => {
    function Drawer() {
      const [chosen, setChosen] = useState<{ id: string; name: string }[]>([]);
      return <WarehousesFilterField chosen={chosen} onChange={setChosen} />;
    }
    renderInShell(<Drawer />);
    fireEvent.click(screen.getByRole('button', { name: 'Elegir local/es' }));
    await screen.findByText('Local Centro');
    expect(screen.getByRole('button', { name: 'Terminar' })).toBeTruthy();
    fireEvent.click(screen.getByText('Local Centro'));
    expect(screen.getByRole('button', { name: 'Agregar local' })).toBeTruthy();
    fireEvent.click(screen.getByText('Local Palermo'));
    fireEvent.click(screen.getByRole('button', { name: 'Agregar locales' }));
    await screen.findByText('Locales seleccionados:');
    fireEvent.click(screen.getByText('Local Centro ✕'));
    expect(screen.queryByText('Local Centro ✕')).toBeNull();
    expect(screen.getByText('Local Palermo ✕')).toBeTruthy();
  });

  it('a failed read says so', async () => {
    vi.mocked(BffClient.get).mockRejectedValue(new Error('caído'));
    renderInShell(<SingleChoice />);
    fireEvent.click(screen.getByRole('button', { name: 'Agregar local' }));
    expect(await screen.findByText('Ocurrió un error al cargar los locales')).toBeTruthy();
  });
});
