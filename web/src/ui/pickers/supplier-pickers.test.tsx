import { fireEvent, screen, waitFor } from '@testing-library/react';
import { useState } from 'react';
import { renderInShell } from '@/test/layout-test-support';
import { invokeCommand } from '@/platform/invoke-command';
import type { Supplier } from '@/services/catalog/catalog-lists';
import { SuppliersFilterField } from '../filters/SuppliersFilterField';
import { SupplierChoiceField } from './supplier-pickers';

vi.mock('@/platform/invoke-command', () => ({ invokeCommand: vi.fn() }));

const suppliers = [
  { id: 'sup-arcor', name: 'Arcor Mayorista' },
  { id: 'sup-distrinorte', name: 'Distribuidora Norte' },
];
const askedVariables = () => vi.mocked(invokeCommand).mock.calls.map(([, args]) => (args as { params: { variables: Record<string, unknown> } }).params.variables);

beforeEach(() => {
  vi.clearAllMocks();
  vi.mocked(invokeCommand).mockResolvedValue({ data: { supplier_suppliers: suppliers } });
});

function SingleChoice() {
  const [supplier, setSupplier] = useState<Supplier | null>(null);
  const [open, setOpen] = useState(false);
  return <SupplierChoiceField supplier={supplier} onChange={setSupplier} open={open} onOpenChange={setOpen} />;
}

describe('supplier choosers', () => {
  it('a form takes one supplier that is not deleted, shows it, offers to change or remove it', async () => {
    renderInShell(<SingleChoice />);
    expect(screen.getByText('No hay proveedor seleccionado')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Agregar proveedor' }));
    fireEvent.click(await screen.findByText('Distribuidora Norte'));
    await waitFor(() => expect(screen.getByRole('button', { name: 'Modificar proveedor' })).toBeTruthy());
    expect(askedVariables()[0]).toMatchObject({ deleted: false });
    fireEvent.click(screen.getByRole('button', { name: 'Quitar proveedor' }));
    expect(screen.getByText('No hay proveedor seleccionado')).toBeTruthy();
  });

  it('"Elegir proveedor/es" ticks several; its button names what it adds; the chips take one off', async () => {
    function Drawer() {
      const [chosen, setChosen] = useState<{ id: string; name: string }[]>([]);
      return <SuppliersFilterField chosen={chosen} onChange={setChosen} />;
    }
    renderInShell(<Drawer />);
    fireEvent.click(screen.getByRole('button', { name: 'Elegir proveedor/es' }));
    await screen.findByText('Arcor Mayorista');
    expect(screen.getByRole('button', { name: 'Terminar' })).toBeTruthy();
    fireEvent.click(screen.getByText('Arcor Mayorista'));
    expect(screen.getByRole('button', { name: 'Agregar proveedor' })).toBeTruthy();
    fireEvent.click(screen.getByText('Distribuidora Norte'));
    fireEvent.click(screen.getByRole('button', { name: 'Agregar proveedores' }));
    await screen.findByText('Proveedores seleccionados:');
    fireEvent.click(screen.getByText('Arcor Mayorista ✕'));
    expect(screen.queryByText('Arcor Mayorista ✕')).toBeNull();
    expect(screen.getByText('Distribuidora Norte ✕')).toBeTruthy();
  });

  it('a failed read says so', async () => {
    vi.mocked(invokeCommand).mockRejectedValue(new Error('caído'));
    renderInShell(<SingleChoice />);
    fireEvent.click(screen.getByRole('button', { name: 'Agregar proveedor' }));
    expect(await screen.findByText('Ocurrió un error al cargar los proveedores')).toBeTruthy();
  });
});
