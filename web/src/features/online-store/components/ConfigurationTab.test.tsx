import { fireEvent, render, screen, waitFor } from '@testing-library/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { ecommerceApi } from '@/services/ecommerce/ecommerce-api';
import type { OnlineStore } from '@/services/ecommerce/store-types';
import { ConfigurationTab } from './ConfigurationTab';

vi.mock('@/platform/bridge', () => ({ invoke: vi.fn() }));
vi.mock('@/services/ecommerce/ecommerce-api', () => ({
  ecommerceApi: { update: vi.fn() },
  answerMessage: (_error: unknown, fallback: string) => fallback,
  useAfterStoreChange: () => async () => undefined,
}));

const store = { id: 'st-1', name: 'Mi Tienda', slug: 'mitienda', templateId: 'bold', isActive: true, ecommerceWarehouseId: 'wh-1' } as OnlineStore;
const shops = [
  { id: 'wh-1', name: 'Local Centro', ecommerceStoreId: 'st-1' },
  { id: 'wh-2', name: 'Local Palermo', ecommerceStoreId: 'st-2' },
  { id: 'wh-3', name: 'Depósito', ecommerceStoreId: null },
];

function editSlug(typed: string, key: 'Enter' | 'Escape') {
  fireEvent.click(screen.getByRole('button', { name: /Editar/ }));
  const field = screen.getByRole('textbox');
  fireEvent.change(field, { target: { value: typed } });
  fireEvent.keyDown(field, { key });
}

describe('store address and shop', () => {
  beforeEach(() => {
    vi.mocked(ecommerceApi.update).mockReset().mockResolvedValue({ data: {}, status: 200, headers: new Headers() });
  });

  it.each([
    ['Enter saves the typed slug, cleaned', 'Mi Centro!', 'Enter', [[{ slug: 'micentro' }]]],
    ['Escape restores it', 'otra', 'Escape', []],
    ['an empty slug just closes', '', 'Enter', []],
    ['an unchanged slug just closes', 'mitienda', 'Enter', []],
  ])('%s', async (_case, typed, key, calls) => {
    render(<ConfigurationTab store={store} shops={shops} />);
    editSlug(typed, key as 'Enter' | 'Escape');
    await waitFor(() => expect(screen.queryByRole('textbox')).toBeNull());
    expect(vi.mocked(ecommerceApi.update).mock.calls.map((call) => call.slice(1))).toEqual(calls);
    expect(screen.getByTestId('store-address').textContent).toMatch(/^https:\/\/mitienda\./);
  });

  it('restores the old slug when the save fails', async () => {
    vi.mocked(ecommerceApi.update).mockImplementation(async () => {
      throw new Error('HTTP 409');
    });
    render(<ConfigurationTab store={store} shops={shops} />);
    editSlug('tomada', 'Enter');
    await waitFor(() => expect(screen.queryByRole('textbox')).toBeNull());
    fireEvent.click(screen.getByRole('button', { name: /Editar/ }));
    expect((screen.getByRole('textbox') as HTMLInputElement).value).toBe('mitienda');
  });

  it('marks the shops of other stores as in use and saves the chosen one', () => {
    render(<ConfigurationTab store={store} shops={shops} />);
    const options = screen.getAllByRole('option') as HTMLOptionElement[];
    expect(options.map((option) => [option.textContent, option.disabled])).toEqual([
      ['Seleccionar local', true],
      ['Local Centro', false],
      ['Local Palermo (en uso)', true],
      ['Depósito', false],
    ]);
    fireEvent.change(screen.getByTestId('store-shop'), { target: { value: 'wh-3' } });
    expect(vi.mocked(ecommerceApi.update)).toHaveBeenCalledWith('st-1', { ecommerceWarehouseId: 'wh-3' });
  });
});
