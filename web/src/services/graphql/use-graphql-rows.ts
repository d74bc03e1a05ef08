// One unpaged GraphQL read cached under a `queryKeys` name and the business:
// the reports and checks of the home screen, which have no pages to walk.

import { useQuery } from '@tanstack/react-query';
import { useNavigate } from 'react-router';
import { useBusinessId } from '../session/auth-store';
import type { Operator } from './query-params';
import { fetchGraphqlList, graphqlCallArgs, rowsOf, type GraphqlRead } from './use-graphql-list';

export type GraphqlRowsRead = {
  queryKey: string;
  extraKey?: readonly unknown[];
  queryName: string;
  tableName: string;
  fields: GraphqlRead['fields'];
  operators?: Operator[];
  hasBusiness?: boolean;
  variables?: Record<string, unknown>;
  staleTime?: number;
  enabled?: boolean;
};

export function useGraphqlRows<T>({ queryKey, extraKey = [], operators = [], hasBusiness = true, staleTime = 60_000, enabled = true, variables, ...read }: GraphqlRowsRead) {
  const navigate = useNavigate();
  const businessId = useBusinessId();
  return useQuery({
    queryKey: [queryKey, businessId, ...extraKey],
    queryFn: async () => {
      const whole = { ...read, operators, variables, hasBusiness, hasPagination: false };
      return rowsOf<T>(await fetchGraphqlList(whole, graphqlCallArgs(whole, businessId, 0, 0), navigate), read.tableName);
    },
    staleTime,
    enabled: enabled && Boolean(businessId),
  });
}
