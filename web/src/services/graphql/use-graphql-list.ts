// The read pattern of every GraphQL list: operators and variables made from
// the screen's filters, the native command, a cache key per page, and the
// row count from the aggregate.

import { shapedRecord, wholeOnArrival } from '@/lib/answers/record-shape';
import { replaceEqualDeep, useQuery, type UseQueryResult } from '@tanstack/react-query';
import { useEffect, useMemo } from 'react';
import { useNavigate } from 'react-router';
import { graphqlUrl } from '@/lib/config';
import { pageKey } from '@/lib/query-keys';
import type { Navigate } from '@/platform/invoke-command';
import { invokeRenewing, invokeRenewingUnread } from '../session/renewing-command';
import { isFilledRecord, isOrHoldsRecord, readableAnswer, readableRecord } from '@/lib/answers/readable-answer';
import { firstRows, notAListText, recordsInSteps, recordsOf } from '../list-answer';
import { useBusinessId } from '../session/auth-store';
import { operatorVariables, pagingOperator, type Operator, type QueryParams } from './query-params';
import { listStaleTime, usePagination, type PaginationState } from './use-pagination';
import type { ShapedSelection } from './read-selection';

export type GraphqlAnswer = { data?: Record<string, unknown> };

export type GraphqlRead = {
  queryName: string;
  tableName: string;
  /** What the read asks for: its fields, or its fields with the shape its records must have (`shapedSelection`). */
  fields: string[] | ShapedSelection;
  operators: Operator[];
  hasBusiness: boolean;
  hasPagination: boolean;
  /** Fixed variables of the read, overlaid by those of the operators. */
  variables?: Record<string, unknown>;
  /** Products and variants: the free-text search travels beside the query. */
  searchQuery?: string;
  /** Makes each row what the screens read (the cache holds the shaped rows). */
  shapeRow?: <R>(row: R) => R;
  /**
   * The rows its screens show, of a whole table read to show a few (the
   * debtors of 50,000 clients): the others are passed over as they are read,
   * never held in the cache, and not counted as left out. (`never`: a
   * predicate over the read's own row type stands here.)
   */
  keepRow?: (row: never) => boolean;
};

/** The fields a read asks for. */
export const fieldsOf = (fields: GraphqlRead['fields']): string[] => (Array.isArray(fields) ? fields : fields.fields);

/** The business variables of the signed-in user. */
export function businessVariables(businessId: string | undefined): Record<string, unknown> {
  return businessId ? { businessId } : {};
}

export function useBusinessVariables(): Record<string, unknown> {
  return businessVariables(useBusinessId());
}

/** The arguments of `execute_graphql_query` for one read at one offset. */
export function graphqlCallArgs(read: GraphqlRead, businessId: string | undefined, itemsPerPage: number, offset: number) {
  const operators = read.hasPagination
    ? [...read.operators, pagingOperator('limit', itemsPerPage), pagingOperator('offset', offset)]
    : read.operators;
  const params: QueryParams = {
    queryName: read.queryName,
    tableName: read.tableName,
    fields: fieldsOf(read.fields),
    operators,
    variables: { ...businessVariables(businessId), ...read.variables, ...operatorVariables(read.operators) },
    hasPagination: read.hasPagination,
    hasBusiness: read.hasBusiness,
  };
  const args: Record<string, unknown> = { params, environment: 'production', boUrl: graphqlUrl };
  if (read.searchQuery !== undefined) {
    args.searchQuery = read.searchQuery;
    args.businessId = businessId ?? '';
  }
  return args;
}

type ProxyAnswer = (GraphqlAnswer & { message?: unknown }) | null;

/** The answer read (lib/answers/readable-answer.ts) but for its list `tableName`, left as it came. */
function readableBut(answer: ProxyAnswer, tableName: string): ProxyAnswer {
  const data = answer?.data;
  const rows = data && typeof data === 'object' ? data[tableName] : undefined;
  if (!Array.isArray(rows)) return readableAnswer(answer);
  const withoutRows = { ...answer, data: { ...data, [tableName]: [] } };
  const read = readableAnswer(withoutRows);
  // Nothing to change around the rows: the answer stands as it came.
  return read === withoutRows ? answer : { ...read, data: { ...read.data, [tableName]: rows } };
}

/**
 * The data of a GraphQL read. Its lists are read where it arrives, but for
 * `unreadList`: a whole table's rows, which the caller reads in steps (50,000
 * clients read at once were a task of a quarter of a second on the page's thread).
 */
export async function fetchGraphql(args: Record<string, unknown>, navigate: Navigate, unreadList?: string): Promise<Record<string, unknown>> {
  const answer =
    unreadList === undefined
      ? await invokeRenewing<ProxyAnswer>('execute_graphql_query', args, navigate)
      : readableBut(await invokeRenewingUnread<ProxyAnswer>('execute_graphql_query', args, navigate), unreadList);
  // A proxy's own failure (a 5xx with {message}) carries no data: a failed read, never an empty list.
  if (!answer?.data || typeof answer.data !== 'object') {
    throw new Error(typeof answer?.message === 'string' && answer.message ? answer.message : 'La consulta no devolvió datos');
  }
  return answer.data;
}

// A cached answer's rows, read once: every screen that shows the same answer
// again (a second visit, a second list on the same read) takes the rows read
// the first time instead of walking thousands of records during its render.
// Answers in the cache are never changed in place, so the rows' identity
// stands for their content.
const readRows = new WeakMap<readonly unknown[], unknown[]>();

export function rowsOf<T>(data: Record<string, unknown> | undefined, tableName: string): T[] {
  const rows = data?.[tableName];
  if (!Array.isArray(rows)) return [];
  let read = readRows.get(rows);
  if (read === undefined) {
    read = recordsOf<unknown>(rows);
    readRows.set(rows, read);
  }
  return read as T[];
}

const leftOutKey = (tableName: string) => `${tableName}__leftOut`;

/** How many records of the answer's list its read left out (cut short, or nested the wrong way); 0 when none. */
export function leftOutOf(data: Record<string, unknown> | undefined, tableName: string): number {
  const count = data?.[leftOutKey(tableName)];
  return typeof count === 'number' ? count : 0;
}

export function countOf(data: Record<string, unknown> | undefined, tableName: string): number {
  const aggregate = data?.[`${tableName}_aggregate`] as { aggregate?: { count?: unknown } } | undefined;
  const count = aggregate?.aggregate?.count;
  return typeof count === 'number' ? count : 0;
}

export type GraphqlListOptions = GraphqlRead & {
  /** A `queryKeys` text. */
  queryKey: string;
  extraKey?: readonly unknown[];
  enabled?: boolean;
  staleTime?: number;
  /** Lists that others change while the user looks elsewhere are read again when the window is back. */
  refetchOnWindowFocus?: boolean;
};

export type GraphqlList<T> = PaginationState & {
  query: UseQueryResult<Record<string, unknown>>;
  items: T[];
  /** The records of this page's answer its read left out: the screen says how many. */
  leftOut: number;
};

/**
 * What a read makes of each entry as it arrived, read once here: its `shapeRow`,
 * then its selection's shape (undefined: no row; what the screens need of each
 * row: a row without a required field is left out, texts and lists are held
 * to their kind).
 */
function preparedRow(read: GraphqlRead): ((entry: unknown) => unknown) | undefined {
  const { shapeRow } = read;
  const shape = Array.isArray(read.fields) ? undefined : read.fields.shape;
  if (!shapeRow && !shape) return undefined;
  return (entry) => {
    // The rows come as the back office sent them: a read's own shaping sees records read.
    if (!isFilledRecord(entry) || (shape && !wholeOnArrival(entry, shape))) return undefined;
    const readRow = readableAnswer(entry);
    const row = shapeRow ? shapeRow(readRow) : readRow;
    return shape ? shapedRecord(row, shape) : row;
  };
}

/**
 * A list read's data, failing when its rows are not a list (never shown as an
 * empty list). Its rows are read here, once and in slices (a whole table may
 * be 50,000 records), so `rowsOf` takes them as they are.
 */
export async function fetchGraphqlList(read: GraphqlRead, args: Record<string, unknown>, navigate: Navigate): Promise<Record<string, unknown>> {
  const data = await fetchGraphql(args, navigate, read.tableName);
  const rows = data[read.tableName];
  if (!Array.isArray(rows)) throw new Error(notAListText);
  const prepared = preparedRow(read);
  let passedOver = 0;
  const { keepRow } = read;
  const kept = await recordsInSteps<unknown>(
    rows,
    keepRow
      ? (entry) => {
          const row = (prepared ?? readableRecord)(entry);
          if (row === undefined || keepRow(row as never)) return row;
          passedOver++;
          return undefined;
        }
      : prepared,
  );
  readRows.set(kept, kept);
  if (kept === rows) return data;
  // Nulls, texts and empty objects were never records; a record its read refused is one a screen counts as left out.
  const records = rows.reduce<number>((sum, entry) => sum + (isFilledRecord(entry) || (Array.isArray(entry) && isOrHoldsRecord(entry)) ? 1 : 0), 0);
  const leftOut = records - passedOver - kept.length;
  return { ...data, [read.tableName]: kept, ...(leftOut > 0 ? { [leftOutKey(read.tableName)]: leftOut } : {}) };
}

/**
 * Up to this many rows a fresh answer is compared with the cached one and
 * keeps its parts where they did not change; beyond it the comparison (which
 * walks and copies every record: most of a second at 50,000 clients) costs
 * more than working the fresh answer's figures once.
 */
export const sharedRowsUpTo = 1000;

export function shareSmallAnswers(tableName: string) {
  return (cached: unknown, fresh: unknown): unknown => {
    const rows = (fresh as Record<string, unknown> | undefined)?.[tableName];
    return Array.isArray(rows) && rows.length > sharedRowsUpTo ? fresh : replaceEqualDeep(cached, fresh);
  };
}

export function useGraphqlList<T>({ queryKey, extraKey = [], enabled = true, staleTime = listStaleTime, refetchOnWindowFocus, ...read }: GraphqlListOptions): GraphqlList<T> {
  const navigate = useNavigate();
  const businessId = useBusinessId();
  const listKeyParts = [queryKey, businessId, ...extraKey];
  const pagination = usePagination({
    queries: listKeyParts,
    hasPagination: read.hasPagination,
    fetchFunction: (offset) => fetchGraphqlList(read, graphqlCallArgs(read, businessId, pagination.itemsPerPage, offset), navigate),
  });
  const query = useQuery({
    queryKey: pageKey(listKeyParts, pagination.currentPage, pagination.itemsPerPage, read.hasPagination),
    queryFn: () => fetchGraphqlList(read, graphqlCallArgs(read, businessId, pagination.itemsPerPage, pagination.offset), navigate),
    staleTime,
    enabled,
    structuralSharing: shareSmallAnswers(read.tableName),
    ...(refetchOnWindowFocus === undefined ? {} : { refetchOnWindowFocus }),
  });
  const { setTotal } = pagination;
  useEffect(() => {
    if (query.data) setTotal(countOf(query.data, read.tableName));
  }, [query.data, read.tableName, setTotal]);
  // No more rows than the page asked for, however many the answer sends.
  const items = useMemo(
    () => firstRows(rowsOf<T>(query.data, read.tableName), read.hasPagination ? pagination.itemsPerPage : undefined),
    [query.data, read.tableName, read.hasPagination, pagination.itemsPerPage],
  );
  return { ...pagination, query, items, leftOut: leftOutOf(query.data, read.tableName) };
}
