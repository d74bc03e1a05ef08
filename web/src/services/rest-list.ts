// Paged BFF list reads from the same operator lists the GraphQL reads use.

import { keepPreviousData, useQuery, type UseQueryResult } from '@tanstack/react-query';
import { useEffect } from 'react';
import { useNavigate } from 'react-router';
import { pageKey } from '@/lib/query-keys';
import { BffClient } from './bff-client';
import { firstRows, notAListText, parsedRecords, recordsOf } from './list-answer';
import type { Operator } from './graphql/query-params';
import { listStaleTime, usePagination, type PaginationState } from './graphql/use-pagination';
import { useBusinessId } from './session/auth-store';

const skippedKinds = new Set(['limit', 'offset', 'whereAggregate', 'customWhereAggregate']);
const dateFields = new Set(['createdAt', 'startReservation']);

/** The quoted value after the first "label:" of a raw filter text. */
function quotedAfter(text: string, label: string): string | undefined {
  const start = text.indexOf(label);
  if (start < 0) return undefined;
  const match = /^\s*"([^"]*)"/.exec(text.slice(start + label.length));
  return match ? match[1] : undefined;
}

function whereParams(entry: Operator, params: Record<string, unknown>): void {
  const field = entry.fieldName as string;
  const value = entry.variableValue;
  switch (entry.operation) {
    case '_eq':
      params[field] = value;
      return;
    case '_gt':
    case '_gte':
      params[dateFields.has(field) ? 'dateFrom' : `${field}From`] = value;
      return;
    case '_lt':
    case '_lte':
      params[dateFields.has(field) ? 'dateTo' : `${field}To`] = value;
      return;
    case '_in':
      params[field] = Array.isArray(value) ? value.join(',') : value;
      return;
    case '_ilike':
      params.search = typeof value === 'string' ? value.replaceAll('%', '').trim() : value;
      return;
  }
  if (entry.operator === 'customWhere') {
    const text = String(value);
    const from = quotedAfter(text, '_gte:');
    const to = quotedAfter(text, '_lte:');
    if (from !== undefined) params[`${field}From`] = from;
    if (to !== undefined) params[`${field}To`] = to;
    return;
  }
  params[field] = value;
}

export function restListParams(
  operators: readonly Operator[],
  hasPagination: boolean,
  page: number,
  size: number,
): Record<string, unknown> {
  const params: Record<string, unknown> = {};
  if (hasPagination) {
    params.page = page;
    params.limit = size;
  }
  for (const entry of operators) {
    if (skippedKinds.has(entry.operator)) continue;
    if (entry.operator === 'order_by' && entry.fieldName) {
      params.sort_by = entry.fieldName;
      params.sort_order = String(entry.value || entry.variableValue || 'desc').toUpperCase();
    } else if ((entry.operator === 'where' || entry.operator === 'customWhere') && entry.fieldName && entry.variableValue !== undefined) {
      whereParams(entry, params);
    }
  }
  return params;
}

export type RestListAnswer<T> = { data?: T[]; total?: number };

/**
 * A list answer checked for its shape: "data" must be a list (else the read
 * fails, and the screen shows its own error text and retry), entries that are
 * not records are skipped, and no more rows are kept than the page asked for,
 * however many the answer sends.
 */
export function checkedListAnswer(answer: unknown, pageSize?: number): RestListAnswer<unknown> {
  const data = (answer as RestListAnswer<unknown> | null)?.data;
  if (!Array.isArray(data)) throw new Error(notAListText);
  const rows = firstRows(recordsOf(data), pageSize);
  return rows === data ? (answer as RestListAnswer<unknown>) : { ...(answer as RestListAnswer<unknown>), data: rows };
}

export type RestListOptions<T> = {
  queryKey: string;
  url: string;
  operators?: readonly Operator[];
  enabled?: boolean;
  uniqueQuery?: readonly unknown[];
  hasPagination?: boolean;
  extraParams?: Record<string, unknown>;
  itemSchema?: { parse: (item: unknown) => T };
  /** While another slice of the list is read (the calendar moved on), the last answer stays shown. */
  keepPrevious?: boolean;
};

export type RestList<T> = PaginationState & { query: UseQueryResult<RestListAnswer<T>>; items: T[] };

export function useRestList<T>({
  queryKey,
  url,
  operators = [],
  enabled = true,
  uniqueQuery = [],
  hasPagination = true,
  extraParams = {},
  itemSchema,
  keepPrevious = false,
}: RestListOptions<T>): RestList<T> {
  const navigate = useNavigate();
  const businessId = useBusinessId();
  const listKeyParts = [queryKey, businessId, ...uniqueQuery];
  const fetchPage = async (page: number, size: number): Promise<RestListAnswer<T>> => {
    const params = { ...extraParams, ...restListParams(operators, hasPagination, page, size) };
    const answer = checkedListAnswer(await BffClient.get<unknown>({ url, params }, navigate), hasPagination ? size : undefined);
    if (!itemSchema) return answer as RestListAnswer<T>;
    return { ...answer, data: parsedRecords(answer.data ?? [], (item) => itemSchema.parse(item)) };
  };
  const pagination = usePagination({
    queries: listKeyParts,
    hasPagination,
    fetchFunction: () => fetchPage(pagination.currentPage + 1, pagination.itemsPerPage),
  });
  const query = useQuery({
    queryKey: pageKey(listKeyParts, pagination.currentPage, pagination.itemsPerPage, hasPagination),
    queryFn: () => fetchPage(pagination.currentPage, pagination.itemsPerPage),
    staleTime: listStaleTime,
    enabled,
    ...(keepPrevious ? { placeholderData: keepPreviousData } : {}),
  });
  const { setTotal } = pagination;
  useEffect(() => {
    if (query.data !== undefined) setTotal(query.data?.total ?? 0);
  }, [query.data, setTotal]);
  return { ...pagination, query, items: query.data?.data ?? [] };
}

export type RestQueryOptions<T> = {
  queryKey: readonly unknown[];
  url: string;
  params?: Record<string, unknown>;
  schema?: { parse: (value: unknown) => T };
  enabled?: boolean;
  staleTime?: number;
};

/** A cached BFF GET, validated by the schema when one is given. */
export function useRestQuery<T>({ queryKey, url, params, schema, enabled = true, staleTime = listStaleTime }: RestQueryOptions<T>) {
  const navigate = useNavigate();
  return useQuery({
    queryKey: [...queryKey],
    queryFn: async () => {
      const answer = await BffClient.get<unknown>({ url, params }, navigate);
      return schema ? schema.parse(answer) : (answer as T);
    },
    staleTime,
    enabled,
  });
}
