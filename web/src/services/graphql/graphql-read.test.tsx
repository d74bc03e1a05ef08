import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { act, renderHook } from '@testing-library/react';
import type { ReactNode } from 'react';
import { graphqlUrl } from '@/lib/config';
import { graphqlString, operatorVariables, whereBoth, type Operator } from './query-params';
import { graphqlCallArgs } from './use-graphql-list';
import { usePagination } from './use-pagination';

describe('operator variables and call arguments', () => {
  it('keeps the variables of the where-kinds only', () => {
    const operators: Operator[] = [
      ...whereBoth('deleted', '_eq', '$deleted', false),
      { operator: 'customWhere', fieldName: 'products_variants', variableValue: 'id: {_in: $variantId}' },
      { operator: 'limit', variableValue: 10 },
    ];
    expect(operatorVariables(operators)).toEqual({ deleted: false });
    expect(operatorVariables(undefined)).toBeUndefined();
  });

  it('adds limit and offset for a paged read and the search beside the query', () => {
    const args = graphqlCallArgs(
      { queryName: 'getProducts', tableName: 'catalog_products', fields: ['id'], operators: whereBoth('deleted', '_eq', '$deleted', false), hasBusiness: true, hasPagination: true, searchQuery: 'ana' },
      'b1',
      10,
      20,
    );
    const params = args.params as { operators: Operator[]; variables: unknown };
    expect(params.operators.slice(-2).map((entry) => [entry.operator, entry.variableValue])).toEqual([
      ['limit', 10],
      ['offset', 20],
    ]);
    expect(params.variables).toEqual({ businessId: 'b1', deleted: false });
    expect(args).toMatchObject({ environment: 'production', boUrl: graphqlUrl, searchQuery: 'ana', businessId: 'b1' });
  });

  it('escapes user text put into raw filter text', () => {
    expect(graphqlString('a"b\\c\n')).toBe('"a\\"b\\\\c\\n"');
  });
});

describe('usePagination', () => {
  function setup(fetchFunction = vi.fn(async () => ({}))) {
    const client = new QueryClient();
    const wrapper = ({ children }: { children: ReactNode }) => <QueryClientProvider client={client}>{children}</QueryClientProvider>;
    const hook = renderHook(() => usePagination({ queries: ['brands', 'b1'], fetchFunction }), { wrapper });
    return { ...hook, client, fetchFunction };
  }

  it('moves by pages, jumps within bounds and resets', () => {
    const { result } = setup();
    act(() => result.current.setTotal(95));
    expect(result.current.totalPages).toBe(10);
    act(() => result.current.jump(0));
    expect([result.current.currentPage, result.current.offset]).toEqual([1, 0]);
    act(() => result.current.setItemsPerPage(25));
    act(() => result.current.jump(2));
    expect([result.current.currentPage, result.current.offset]).toEqual([2, 25]);
    act(() => result.current.next());
    act(() => result.current.next());
    expect([result.current.currentPage, result.current.offset]).toEqual([4, 75]);
    act(() => result.current.prev());
    expect(result.current.currentPage).toBe(3);
    act(() => result.current.reset());
    expect([result.current.currentPage, result.current.offset]).toEqual([1, 0]);
  });

  it('goes back to the new last page when the rows of the page shown are gone', () => {
    const { result } = setup();
    act(() => result.current.setTotal(21));
    act(() => result.current.jump(3));
    // The only row of the last page was deleted: the refetch counts 20.
    act(() => result.current.setTotal(20));
    expect([result.current.currentPage, result.current.offset]).toEqual([2, 10]);
    act(() => result.current.setTotal(7));
    expect([result.current.currentPage, result.current.offset]).toEqual([1, 0]);
  });

  it('prefetches the next page under its own key, and nothing when there are no rows', async () => {
    const { result, client, fetchFunction } = setup();
    expect(result.current.totalPages).toBe(0);
    expect(fetchFunction).not.toHaveBeenCalled();
    act(() => result.current.setTotal(31));
    act(() => result.current.jump(3));
    await vi.waitFor(() => expect(fetchFunction).toHaveBeenLastCalledWith(30));
    expect(client.getQueryState(['brands', 'b1', 4, 10, true])).toBeDefined();
  });
});

describe('a GraphQL read', () => {
  it('fails when the answer carries no data, so a screen shows its error rather than an empty list', async () => {
    const { fetchGraphql } = await import('./use-graphql-list');
    const invoke = vi.spyOn(await import('@/platform/invoke-command'), 'invokeCommand');
    invoke.mockResolvedValueOnce({ message: 'Service Unavailable' });
    await expect(fetchGraphql({}, undefined as never)).rejects.toThrow('Service Unavailable');
    invoke.mockResolvedValueOnce(null);
    await expect(fetchGraphql({}, undefined as never)).rejects.toThrow('La consulta no devolvió datos');
    invoke.mockResolvedValueOnce({ data: { people_buyers: [] } });
    await expect(fetchGraphql({}, undefined as never)).resolves.toEqual({ people_buyers: [] });
    invoke.mockRestore();
  });
});
