// Boards of the business through the GraphQL service.

import { useQuery } from '@tanstack/react-query';
import { useNavigate } from 'react-router';
import { queryKeys } from '@/lib/query-keys';
import type { Operator } from '@/services/graphql/query-params';
import { fetchGraphql, graphqlCallArgs, rowsOf } from '@/services/graphql/use-graphql-list';
import { useBusinessId } from '@/services/session/auth-store';
import { boardShape, type Board } from '../logic/board-types';
import { shapedRecords } from '@/lib/answers/record-shape';
import { shapedSelection } from '@/services/graphql/read-selection';

const minutes = (count: number) => count * 60_000;

const boardSelection = shapedSelection('getBoards', [
  'businessId',
  'createdAt',
  'createdBy',
  'description',
  'id',
  'title',
  'updatedAt',
  'updatedBy',
  'columns { boardId color createdAt id order title updatedAt tasks { boardId businessId columnId createdAt createdBy dateRangeEnd dateRangeStart description id order priority status title updatedAt updatedBy task_assignees { assignedAt assignedBy avatar email employeeId name taskId } } }',
], boardShape);

/** The key every board read starts with; optimistic edits address one board by its id after it. */
export const boardsKey = (businessId: string | undefined, ...unique: unknown[]) => [queryKeys.boards, businessId, ...unique];

export function useBoards({ operators = [], enabled = true, uniqueQuery = [] }: { operators?: Operator[]; enabled?: boolean; uniqueQuery?: unknown[] } = {}) {
  const businessId = useBusinessId();
  const navigate = useNavigate();
  const read = { queryName: 'getBoards', tableName: 'board_boards', fields: boardSelection, operators, hasBusiness: true, hasPagination: false };
  return useQuery({
    queryKey: boardsKey(businessId, ...uniqueQuery),
    queryFn: () => fetchGraphql(graphqlCallArgs(read, businessId, 0, 0), navigate),
    select: (data) => shapedRecords<Board>(rowsOf(data, 'board_boards'), boardSelection.shape),
    staleTime: minutes(5),
    gcTime: minutes(10),
    refetchOnWindowFocus: false,
    enabled: enabled && Boolean(businessId),
  });
}

export function useBoard(boardId: string) {
  const operators: Operator[] = [{ operator: 'where', fieldName: 'id', operation: '_eq', variableName: '$id', variableValue: boardId, type: 'String' }];
  const query = useBoards({ operators, uniqueQuery: [boardId] });
  return { ...query, board: query.data?.find((board) => board.id === boardId) };
}
