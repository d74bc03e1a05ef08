import { fireEvent, screen, waitFor, within } from '@testing-library/react';
import { renderInShell } from '@/test/layout-test-support';
import { invokeCommand } from '@/platform/invoke-command';
import { coreApiClient } from '@/services/core-api-client';
import { PriceIncreasesPage } from './PriceIncreasesPage';

vi.mock('@/platform/invoke-command', () => ({ invokeCommand: vi.fn() }));
vi.mock('@/lib/toast/toast-queue', () => ({ toast: vi.fn(() => ({ id: 't' })) }));
vi.mock('@/services/core-api-client', async (original) => ({
  ...(await original<typeof import('@/services/core-api-client')>()),
  coreApiClient: { get: vi.fn(), post: vi.fn() },
}));

const variant = (id: string, productId: string, combinationString: string, baseCost: number, wholesalePrice: number) => ({ id, productId, combinationString, baseCost, wholesalePrice, isActive: true });
const products = [
  { id: 'p-alfajor', title: 'Alfajor triple', isActive: true, big_supplier_product_variants: [variant('v-choco', 'p-alfajor', 'Chocolate', 1250.5, 1000), variant('v-blanco', 'p-alfajor', 'Blanco', 800, 1000), { ...variant('v-viejo', 'p-alfajor', 'Viejo', 1, 1), isActive: false }] },
  { id: 'p-turron', title: 'Turrón de maní', isActive: true, big_supplier_product_variants: [variant('v-turron', 'p-turron', 'NONE', 300, 0)] },
];
const increase = (id: string, status: string, name: string | null) => ({ id, bigSupplierId: 'bs-arcor', name, status, createdAt: '2026-03-01T10:00:00.000Z', big_supplier_price_update_items: [] });
const increases = [increase('bspu-mayo', 'draft', 'Aumento mayo'), increase('bspu-otro-123456', 'draft', null), increase('bspu-abril', 'published', 'Golosinas abril')];

function answerReads() {
  vi.mocked(coreApiClient.get).mockResolvedValue({ data: { isAlreadyBigSupplier: true, bigSupplierId: 'bs-arcor' }, status: 200, headers: new Headers() });
  vi.mocked(invokeCommand).mockImplementation(async (_command, args) => {
    const { params } = args as { params: { tableName: string; variables: { bigSupplierId?: string; statuses?: string[] } } };
    expect(params.variables.bigSupplierId).toBe('bs-arcor');
    const rows = params.tableName === 'big_suppliers_big_supplier_products' ? products : increases.filter((row) => !params.variables.statuses || params.variables.statuses.includes(row.status));
    return { data: { [params.tableName]: rows, [`${params.tableName}_aggregate`]: { aggregate: { count: rows.length } } } };
  });
}

async function openDrawer() {
  renderInShell(<PriceIncreasesPage />);
  fireEvent.click(await screen.findByRole('button', { name: 'Crear aumento' }));
  return within(await screen.findByRole('dialog'));
}

describe('the seller\'s price increases', () => {
  const savedZone = process.env.TZ;
  beforeAll(() => {
    process.env.TZ = 'America/Argentina/Buenos_Aires';
  });
  afterAll(() => {
    process.env.TZ = savedZone;
  });
  beforeEach(() => {
    vi.mocked(coreApiClient.post).mockReset();
    vi.mocked(coreApiClient.post).mockResolvedValue({ data: { data: { id: 'new' } }, status: 201, headers: new Headers() });
    answerReads();
  });
  afterEach(() => {
    vi.useRealTimers();
  });

  it('counts the tabs and names a draft without a name by its id', async () => {
    renderInShell(<PriceIncreasesPage />);
    await waitFor(() => expect(screen.getByRole('tab', { name: /^Borradores/ }).textContent).toBe('Borradores 2'));
    expect(screen.getByRole('tab', { name: /^Publicados/ }).textContent).toBe('Publicados 1');
    expect(screen.getByRole('tab', { name: /^Cancelados/ }).textContent).toBe('Cancelados 0');
    expect(await screen.findByText('Aumento #123456')).toBeInTheDocument();
  });

  it('previews 15 % on two variants in exact cents and drafts it once, its day as local midnight', async () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(new Date(2026, 2, 10, 12));
    const drawer = await openDrawer();
    fireEvent.change(drawer.getByLabelText('Nombre (opcional)'), { target: { value: '  Aumento marzo ' } });
    fireEvent.change(drawer.getByLabelText('Descripción (opcional)'), { target: { value: '   ' } });
    fireEvent.change(drawer.getByLabelText('Valor del aumento'), { target: { value: '15' } });
    expect(drawer.getByText('Se aplicará un +15% sobre costo base y precio mayorista')).toBeInTheDocument();
    fireEvent.change(drawer.getByLabelText('Fecha de aplicación'), { target: { value: '20/03/2026' } });
    fireEvent.click(await drawer.findByRole('checkbox', { name: 'Elegir Alfajor triple Chocolate' }));
    fireEvent.click(drawer.getByRole('checkbox', { name: 'Elegir Alfajor triple Blanco' }));
    expect(drawer.queryByRole('checkbox', { name: /Viejo/ })).toBeNull();
    expect(drawer.getByTestId('increase-chosen-count').textContent).toBe('2 variantes seleccionadas');
    fireEvent.click(drawer.getByRole('button', { name: 'Previsualizar' }));

    const preview = await drawer.findByTestId('increase-preview');
    expect(within(preview).getAllByRole('row')[1].textContent).toMatch(/Chocolate\$ 1\.250,50\$ 1\.438,08\$ 1\.000,00\$ 1\.150,00/);
    expect(drawer.getByText('20 de marzo de 2026')).toBeInTheDocument();
    expect(drawer.getByText('+15%')).toBeInTheDocument();
    const create = drawer.getByRole('button', { name: 'Crear borrador' });
    fireEvent.click(create);
    fireEvent.click(create);
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());
    const item = { changeType: 'percentage', changeValue: 15 };
    expect(coreApiClient.post).toHaveBeenCalledExactlyOnceWith('/big-supplier/my-price-updates', {
      name: 'Aumento marzo',
      scheduledAt: '2026-03-20T03:00:00.000Z',
      items: [
        { productId: 'p-alfajor', variantId: 'v-choco', previousBaseCost: 1250.5, previousWholesalePrice: 1000, newBaseCost: 1438.08, newWholesalePrice: 1150, ...item },
        { productId: 'p-alfajor', variantId: 'v-blanco', previousBaseCost: 800, previousWholesalePrice: 1000, newBaseCost: 920, newWholesalePrice: 1150, ...item },
      ],
    });
  });

  it('holds "Previsualizar" without a value, and when a fixed cut leaves a price below 0', async () => {
    const drawer = await openDrawer();
    fireEvent.click(await drawer.findByRole('checkbox', { name: 'Elegir Turrón de maní Variante única' }));
    expect(drawer.getByRole('button', { name: 'Previsualizar' })).toBeDisabled();
    fireEvent.click(drawer.getByLabelText('Valor fijo ($)'));
    fireEvent.change(drawer.getByLabelText('Valor del aumento'), { target: { value: '-500' } });
    expect(drawer.getByRole('button', { name: 'Previsualizar' })).toBeDisabled();
    expect(drawer.getByText('El aumento deja precios por debajo de 0')).toBeInTheDocument();
    fireEvent.click(drawer.getByLabelText('Porcentaje (%)'));
    fireEvent.change(drawer.getByLabelText('Valor del aumento'), { target: { value: '-10' } });
    expect(drawer.getByRole('button', { name: 'Previsualizar' })).toBeEnabled();
  });

  it('publishes a draft once and cancels one without a reason with an empty body', async () => {
    vi.mocked(coreApiClient.post).mockResolvedValue({ data: { data: { priceUpdateId: 'bspu-mayo', workflowId: 'wf-1' } }, status: 202, headers: new Headers() });
    renderInShell(<PriceIncreasesPage />);
    fireEvent.click(await screen.findByRole('button', { name: /Aumento mayo/ }));
    fireEvent.click(screen.getByRole('button', { name: 'Publicar' }));
    const confirm = within(await screen.findByRole('alertdialog')).getByRole('button', { name: 'Publicar' });
    fireEvent.click(confirm);
    fireEvent.click(confirm);
    await waitFor(() => expect(screen.queryByRole('alertdialog')).toBeNull());
    expect(coreApiClient.post).toHaveBeenCalledExactlyOnceWith('/big-supplier/my-price-updates/bspu-mayo/publish');

    fireEvent.click(screen.getByRole('button', { name: 'Cancelar aumento' }));
    const dialog = within(await screen.findByRole('dialog'));
    fireEvent.click(dialog.getByRole('button', { name: 'Cancelar aumento' }));
    await waitFor(() => expect(coreApiClient.post).toHaveBeenLastCalledWith('/big-supplier/my-price-updates/bspu-mayo/cancel', {}));
  });
});
