import { fireEvent, screen, waitFor } from '@testing-library/react';
import { renderInShell } from '@/test/layout-test-support';
import { invokeCommand } from '@/platform/invoke-command';
import { publishBody, publishIds } from '@/services/big-suppliers/big-supplier-publishing';
import { coreApiClient } from '@/services/core-api-client';
import { extraMargin, PublishProductsDrawer } from './PublishProductsDrawer';

vi.mock('@/platform/invoke-command', () => ({ invokeCommand: vi.fn() }));
vi.mock('@/lib/toast/toast-queue', () => ({ toast: vi.fn(() => ({ id: 't' })) }));
vi.mock('@/services/core-api-client', async (original) => ({
  ...(await original<typeof import('@/services/core-api-client')>()),
  coreApiClient: { get: vi.fn(), post: vi.fn() },
}));

const product = (id: string, title: string, variants: number) => ({ id, title, isActive: true, createdAt: '2025-03-01T10:00:00Z', variants: Array.from({ length: variants }, (_, index) => ({ id: `${id}-v${index}`, combination: 'NONE', isActive: true })) });

function renderDrawer() {
  const onOpenChange = vi.fn();
  vi.mocked(invokeCommand).mockResolvedValue({ data: { catalog_products: [product('prd-chupetin', 'Chupetín frutal', 2), product('prd-chicles', 'Chicles de menta', 1)], catalog_products_aggregate: { aggregate: { count: 2 } } } });
  renderInShell(<PublishProductsDrawer open onOpenChange={onOpenChange} />);
  return onOpenChange;
}

async function chooseAndConfigure(margin: string) {
  fireEvent.click(await screen.findByRole('checkbox', { name: 'Seleccionar Chupetín frutal' }));
  expect(screen.getByText('2 variantes')).toBeInTheDocument();
  fireEvent.click(screen.getByRole('button', { name: 'Siguiente (1 producto)' }));
  fireEvent.change(screen.getByLabelText('Margen extra (%)'), { target: { value: margin } });
}

describe('the publish drawer', () => {
  beforeEach(() => vi.clearAllMocks());

  it.each([
    ['', {}],
    ['10', { value: 10 }],
    ['2,5', { value: 2.5 }],
    ['-1', { error: 'El margen extra debe ser un número mayor o igual a 0' }],
    ['diez', { error: 'El margen extra debe ser un número mayor o igual a 0' }],
  ])('reads the extra margin "%s"', (text, read) => {
    expect(extraMargin(text)).toEqual(read);
  });

  it('sends the margin only when typed and correlates the workflow by the publish id', () => {
    expect(publishBody({ productIds: ['a'], extraMarginPercent: undefined })).toEqual({ productIds: ['a'] });
    expect(publishBody({ productIds: ['a'], extraMarginPercent: 0 })).toEqual({ productIds: ['a'], extraMarginPercent: 0 });
    expect(publishIds({ data: { publishId: 'pub-1', totalProducts: 1 } })).toEqual({ correlationIds: ['pub-1'] });
    expect(publishIds({ publishId: 'pub-2' })).toEqual({ correlationIds: ['pub-2'] });
    expect(publishIds({ data: {} })).toEqual({ correlationIds: [] });
  });

  it('selects or clears the page shown, marking a page chosen only in part', async () => {
    renderDrawer();
    fireEvent.click(await screen.findByRole('checkbox', { name: 'Seleccionar Chicles de menta' }));
    const page = screen.getByRole('checkbox', { name: 'Seleccionar página' });
    expect(page).toHaveAttribute('data-state', 'indeterminate');
    fireEvent.click(page);
    expect(screen.getByTestId('publish-selected')).toHaveTextContent('2 seleccionados');
    expect(screen.getByRole('button', { name: 'Siguiente (2 productos)' })).toBeEnabled();
    fireEvent.click(page);
    expect(screen.getByTestId('publish-selected')).toHaveTextContent('0 seleccionados');
    expect(screen.getByRole('button', { name: 'Siguiente (0 productos)' })).toBeDisabled();
  });

  it('publishes the chosen products once for a double click, then resets and closes', async () => {
    let answer: (value: Awaited<ReturnType<typeof coreApiClient.post>>) => void = () => {};
    vi.mocked(coreApiClient.post).mockReturnValue(new Promise((resolve) => (answer = resolve)));
    const onOpenChange = renderDrawer();
    await chooseAndConfigure('10');
    const publish = screen.getByRole('button', { name: 'Publicar productos' });
    fireEvent.click(publish);
    fireEvent.click(publish);
    answer({ data: { data: { publishId: 'pub-1' } }, status: 202, headers: new Headers() });
    await waitFor(() => expect(onOpenChange).toHaveBeenCalledWith(false));
    expect(coreApiClient.post).toHaveBeenCalledExactlyOnceWith('/big-supplier/products/publish-batch', { productIds: ['prd-chupetin'], extraMarginPercent: 10 });
    expect(await screen.findByText('Seleccionar productos')).toBeInTheDocument();
    expect(screen.getByTestId('publish-selected')).toHaveTextContent('0 seleccionados');
  });

  it('holds a negative margin and stays open when the call is refused', async () => {
    vi.mocked(coreApiClient.post).mockRejectedValue(new Error('caído'));
    const onOpenChange = renderDrawer();
    await chooseAndConfigure('-5');
    expect(screen.getByRole('button', { name: 'Publicar productos' })).toBeDisabled();
    fireEvent.change(screen.getByLabelText('Margen extra (%)'), { target: { value: '' } });
    fireEvent.click(screen.getByRole('button', { name: 'Publicar productos' }));
    await waitFor(() => expect(coreApiClient.post).toHaveBeenCalledExactlyOnceWith('/big-supplier/products/publish-batch', { productIds: ['prd-chupetin'] }));
    await waitFor(() => expect(screen.getByRole('button', { name: 'Publicar productos' })).toBeEnabled());
    expect(onOpenChange).not.toHaveBeenCalledWith(false);
  });
});
