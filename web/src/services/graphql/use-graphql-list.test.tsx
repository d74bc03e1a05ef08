import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { act, renderHook, waitFor } from '@testing-library/react';
import type { ReactNode } from 'react';
import { MemoryRouter } from 'react-router';
import { invoke } from '@/platform/bridge';
import { useAuthStore, type User } from '../session/auth-store';
import type { Operator } from './query-params';
import { shapedRecords, type RecordShape } from '@/lib/answers/record-shape';
import { withNestedLists } from '../catalog/product-record';
import { recordsOf } from '../list-answer';
import { fetchGraphqlList, leftOutOf, rowsOf, shareSmallAnswers, sharedRowsUpTo, useGraphqlList, type GraphqlRead } from './use-graphql-list';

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

  describe('a whole table read in the query function', () => {
    const read = (extra: Partial<GraphqlRead> = {}): GraphqlRead => ({ queryName: 'getProducts', tableName: 'catalog_products', fields: ['id'], operators: [], hasBusiness: true, hasPagination: false, ...extra });
    const shape: RecordShape = { required: ['id'], texts: ['title'], lists: { products_variants: { required: ['id'], texts: ['combination'] } } };
    const shaped = { fields: { name: 'getProducts', fields: ['id', 'title', 'products_variants { id combination }'], shape } };
    // Odd entries spread over 3,000 rows, so that the reading is cut in slices.
    const rows = Array.from({ length: 3_000 }, (_, index) => {
      if (index % 97 === 0) return null;
      if (index % 89 === 0) return { title: 'Sin id' };
      if (index % 83 === 0) return {};
      if (index % 79 === 0) return 'x';
      return { id: `p${index}`, title: index % 7 === 0 ? 12 : `Producto ${index}`, products_variants: index % 5 === 0 ? 'no' : [null, { id: `v${index}`, combination: null }, { combination: 'sin id' }] };
    });
    const navigate = vi.fn();

    it.each([
      ['as they came', {}, (entries: unknown[]) => recordsOf(entries)],
      ['through its shape', shaped, (entries: unknown[]) => recordsOf(shapedRecords(entries, shape))],
      ['through its shapeRow and shape', { ...shaped, shapeRow: withNestedLists }, (entries: unknown[]) => recordsOf(shapedRecords(entries.map(withNestedLists), shape))],
    ])('gives the rows of the plain reading, %s, and rowsOf takes them without reading them again', async (_case, extra, plain) => {
      answerWith({ data: { catalog_products: rows, catalog_products_aggregate: { aggregate: { count: rows.length } } } });
      const data = await fetchGraphqlList(read(extra), {}, navigate);
      expect(data.catalog_products).toEqual(plain(rows));
      expect(rowsOf(data, 'catalog_products')).toBe(data.catalog_products);
      expect(data.catalog_products_aggregate).toEqual({ aggregate: { count: rows.length } });
    });

    it.each([
      ['a record its shape refuses and one sent one level deeper, not the null or the text', [{ id: 'p1', title: 'Yerba' }, { title: 'Sin id' }, [{ id: 'p2', title: 'Mate' }], null, 'x'], 2],
      ['only clean records', [{ id: 'p1', title: 'Yerba' }], 0],
    ])('counts what its shape left out: %s', async (_case, entries, leftOut) => {
      answerWith({ data: { catalog_products: entries } });
      const data = await fetchGraphqlList(read(shaped), {}, navigate);
      expect(rowsOf(data, 'catalog_products')).toEqual([{ id: 'p1', title: 'Yerba', products_variants: [] }]);
      expect(leftOutOf(data, 'catalog_products')).toBe(leftOut);
    });

    it.each([
      ['through its shape', shaped, [{ id: 'p1', title: 'Yerba', products_variants: [] }], 1],
      ['as they came', {}, [{ id: 'p1', title: 'Yerba' }], 0],
    ])('keeps only the rows its screens show, %s: the others are neither held nor counted as left out', async (_case, extra, kept, leftOut) => {
      answerWith({ data: { catalog_products: [{ title: 'Sin id' }, { id: 'p2', title: 'Mate' }, null, { id: 'p1', title: 'Yerba' }] } });
      const data = await fetchGraphqlList(read({ ...extra, keepRow: (row: { title?: unknown }) => row.title === 'Yerba' }), {}, navigate);
      expect(rowsOf(data, 'catalog_products')).toEqual(kept);
      expect(leftOutOf(data, 'catalog_products')).toBe(leftOut);
    });

    it('hands back the answer as it came when every row is a clean record', async () => {
      const clean = { catalog_products: [{ id: 'p1', title: 'Yerba' }] };
      answerWith({ data: clean });
      expect(await fetchGraphqlList(read(), {}, navigate)).toBe(clean);
    });
  });

  describe('a fresh answer against the cached one', () => {
    const answer = (length: number) => ({ supplier_brands: Array.from({ length }, (_, index) => ({ id: `b${index}`, name: 'Marca' })) });
    const share = shareSmallAnswers('supplier_brands');

    it('keeps the cached answer when a small one came again unchanged, and its unchanged rows when one changed', () => {
      const cached = answer(3);
      expect(share(cached, answer(3))).toBe(cached);
      const fresh = answer(3);
      fresh.supplier_brands[1] = { id: 'b1', name: 'Otra' };
      const shared = share(cached, fresh) as ReturnType<typeof answer>;
      expect(shared.supplier_brands[0]).toBe(cached.supplier_brands[0]);
      expect(shared.supplier_brands[1]).toEqual({ id: 'b1', name: 'Otra' });
    });

    it('takes a large fresh answer as it came, without comparing it', () => {
      const fresh = answer(sharedRowsUpTo + 1);
      expect(share(answer(sharedRowsUpTo + 1), fresh)).toBe(fresh);
    });
  });
});
