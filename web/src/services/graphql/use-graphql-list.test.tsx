import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { act, renderHook, waitFor } from '@testing-library/react';
import type { ReactNode } from 'react';
import { MemoryRouter } from 'react-router';
import { invoke } from '@/platform/bridge';
import { useAuthStore, type User } from '../session/auth-store';
import type { Operator } from './query-params';
import { rowsOf, useGraphqlList } from './use-graphql-list';

vi.mock('@/platform/bridge', () => ({ invoke: vi.fn() }));

type Call = { params: { operators: Operator[]; variables: Record<string, unknown> } };

const offsetsAsked = () =>
  vi.mocked(invoke).mock.calls.map(([, args]) => (args as Call).params.operators.find((entry) => entry.operator === 'offset')?.variableValue);

function answerWith(data: unknown) {
  vi.mocked(invoke).mockResolvedValue({ error: null, result: { data } });
}

function renderList() {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  const wrapper = ({ children }: { children: ReactNode }) => (
    <MemoryRouter>
      <QueryClientProvider client={client}>{children}</QueryClientProvider>
    </MemoryRouter>
  );
  return renderHook(
    () =>
      useGraphqlList<{ id: string }>({
        queryKey: 'brands',
        queryName: 'getBrands',
        tableName: 'supplier_brands',
        fields: ['id'],
        operators: [],
        hasBusiness: true,
        hasPagination: true,
      }),
    { wrapper },
  );
}

describe('useGraphqlList', () => {
  beforeEach(() => {
    vi.mocked(invoke).mockReset();
    vi.spyOn(console, 'log').mockImplementation(() => {});
    useAuthStore.setState({ user: { id: 'u1', businessId: 'b1' } as User });
  });

  it('asks page 3 at offset 20 and prefetches page 4 at offset 30 when there are more rows', async () => {
    answerWith({ data: { supplier_brands: [{ id: 'x' }], supplier_brands_aggregate: { aggregate: { count: 35 } } } });
    const { result } = renderList();
    await waitFor(() => expect(result.current.total).toBe(35));
    act(() => result.current.jump(3));
    await waitFor(() => expect(offsetsAsked()).toContain(30));
    expect(offsetsAsked()).toContain(20);
    const [, args] = vi.mocked(invoke).mock.calls[0];
    expect((args as Call).params.variables).toEqual({ businessId: 'b1' });
    await waitFor(() => expect(result.current.items).toEqual([{ id: 'x' }]));
  });

  it('fails the read on GraphQL errors and leaves the count alone', async () => {
    answerWith({ errors: [{ message: 'field not found' }] });
    const { result } = renderList();
    await waitFor(() => expect(result.current.query.isError).toBe(true));
    expect(result.current.query.error?.message).toBe('field not found');
    expect(result.current.total).toBe(0);
  });

  it.each([
    ['an object', { supplier_brands: { 0: { id: 'x' } } }],
    ['null', { supplier_brands: null }],
  ])('fails a read whose rows are %s instead of showing an empty list', async (_name, data) => {
    answerWith({ data });
    const { result } = renderList();
    await waitFor(() => expect(result.current.query.isError).toBe(true));
    expect(result.current.query.error?.message).toBe('La respuesta no trae la lista');
  });

  it('skips a null row instead of handing it to the screen', async () => {
    answerWith({ data: { supplier_brands: [null, { id: 'x' }], supplier_brands_aggregate: { aggregate: { count: 2 } } } });
    const { result } = renderList();
    await waitFor(() => expect(result.current.items).toEqual([{ id: 'x' }]));
  });

  it('draws no more rows than the page asked for', async () => {
    const flood = Array.from({ length: 10_000 }, (_, id) => ({ id: `b${id}` }));
    answerWith({ data: { supplier_brands: flood, supplier_brands_aggregate: { aggregate: { count: 10_000 } } } });
    const { result } = renderList();
    await waitFor(() => expect(result.current.items).toHaveLength(result.current.itemsPerPage));
    expect(result.current.items[0]).toEqual({ id: 'b0' });
  });

  it('reads a cached answer\'s rows once: the same answer gives the same rows, stray entries dropped', () => {
    const rows = [{ id: 'a', name: 'Uno' }, null, { id: 'b', name: 7 }];
    const answer = { supplier_brands: rows };
    const first = rowsOf<{ id: string; name?: string }>(answer, 'supplier_brands');
    expect(first).toEqual([{ id: 'a', name: 'Uno' }, { id: 'b' }]);
    // A second screen on the same answer takes the very rows read before.
    expect(rowsOf(answer, 'supplier_brands')).toBe(first);
    expect(rowsOf({ supplier_brands: [...rows] }, 'supplier_brands')).not.toBe(first);
    expect(rowsOf({ supplier_brands: 'no' }, 'supplier_brands')).toEqual([]);
  });
});
