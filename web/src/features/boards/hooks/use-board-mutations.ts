// Every board change: a call to the core service under "/boards"
// (services/boards/board-calls.ts). Column
// changes and the task create, move and delete show in the cached board at
// once and are put back when the call fails; board writes and the task
// update only refresh the reads afterwards.

import { useQueryClient, type QueryKey } from '@tanstack/react-query';
import { boardCalls } from '@/services/boards/board-calls';
import { useOptimisticMutation } from '@/lib/mutations/use-optimistic-mutation';
import { useBusinessId, useUser } from '@/services/session/auth-store';
import {
  addColumnToBoard,
  addTaskToBoard,
  columnDeleteAction,
  deleteColumnInBoard,
  deleteTaskInBoard,
  editBoardsAnswer,
  moveColumnInBoard,
  moveTaskInBoard,
  updateColumnInBoard,
  type TaskAction,
} from '../logic/board-edits';
import type { Assignee, Board, Priority } from '../logic/board-types';
import { checkedPriority, temporaryColumnId, temporaryTaskId, type TaskUpdate } from '../logic/task-form';
import { boardsKey } from './use-boards';
import { textOf } from '@/lib/format/text';

const error = (description: string) => ({ title: 'Error', description });
const success = (description: string, title = 'Éxito') => ({ title, description });

/** The keys of every board read of the business, and the helpers that edit one cached board. */
function useBoardCache(boardId?: string) {
  const queryClient = useQueryClient();
  const businessId = useBusinessId();
  const allBoards = boardsKey(businessId);
  return {
    keys: [allBoards] as QueryKey[],
    snapshot: () => queryClient.getQueriesData({ queryKey: allBoards }) as [QueryKey, unknown][],
    edit: (change: (board: Board) => Board) => {
      if (!boardId) return;
      queryClient.setQueryData(boardsKey(businessId, boardId), (answer: unknown) => editBoardsAnswer(answer, boardId, change));
    },
  };
}

export type BoardFields = { title: string; description?: string };

export function useBoardWrites(boardId?: string) {
  const cache = useBoardCache(boardId);
  const create = useOptimisticMutation({
    mutationFn: (body: BoardFields) => boardCalls.createBoard<Board>(body),
    queryKeysToInvalidate: cache.keys,
    toasts: { success: success('Tablero creado exitosamente'), error: error('No se pudo crear el tablero') },
  });
  const update = useOptimisticMutation({
    mutationFn: ({ id, ...body }: BoardFields & { id: string }) => boardCalls.updateBoard(id, body),
    queryKeysToInvalidate: cache.keys,
    toasts: { success: success('Tablero actualizado correctamente'), error: error('Ocurrió un error al actualizar el tablero') },
  });
  const remove = useOptimisticMutation({
    mutationFn: (id: string) => boardCalls.deleteBoard(id),
    queryKeysToInvalidate: cache.keys,
    toasts: { success: success('Tablero eliminado correctamente'), error: error('Ocurrió un error al eliminar el tablero') },
  });
  return { create, update, remove };
}

export function useColumnWrites(boardId: string) {
  const cache = useBoardCache(boardId);
  const optimistic = { queryKeysToInvalidate: cache.keys, snapshotPreviousData: cache.snapshot };
  const create = useOptimisticMutation({
    ...optimistic,
    mutationFn: (body: { title: string; color: string }) => boardCalls.createColumn({ boardId, ...body }),
    applyOptimisticUpdate: (body) =>
      cache.edit((board) => addColumnToBoard(board, { id: temporaryColumnId(), boardId, order: board.columns.length, tasks: [], ...body })),
    toasts: { success: success('Columna creada correctamente'), error: error('Ocurrió un error al crear la columna') },
  });
  const update = useOptimisticMutation({
    ...optimistic,
    mutationFn: ({ columnId, ...body }: { columnId: string; title: string; color: string }) => boardCalls.updateColumn(columnId, body),
    applyOptimisticUpdate: ({ columnId, ...body }) => cache.edit((board) => updateColumnInBoard(board, columnId, body)),
    toasts: { success: success('La columna se ha actualizado correctamente', 'Columna actualizada'), error: error('Ocurrió un error al actualizar la columna') },
  });
  const move = useOptimisticMutation({
    ...optimistic,
    mutationFn: ({ columnId, newPosition }: { columnId: string; newPosition: number }) => boardCalls.moveColumn(columnId, { boardId, newPosition }),
    applyOptimisticUpdate: ({ columnId, newPosition }) => cache.edit((board) => moveColumnInBoard(board, columnId, newPosition)),
    toasts: { error: error('Ocurrió un error al mover la columna') },
  });
  const remove = useOptimisticMutation({
    ...optimistic,
    mutationFn: ({ columnId, taskAction }: { columnId: string; taskAction: TaskAction }) =>
      boardCalls.deleteColumn(columnId, taskAction),
    applyOptimisticUpdate: ({ columnId, taskAction }) => cache.edit((board) => deleteColumnInBoard(board, columnId, taskAction)),
    toasts: { success: success('La columna se ha eliminado correctamente', 'Columna eliminada'), error: error('Ocurrió un error al eliminar la columna') },
  });
  return { create, update, move, remove, deleteAction: columnDeleteAction };
}

export type NewTask = { columnId: string; title: string; description?: string; priority: Priority; assignees: Assignee[] };

export function useTaskWrites(boardId: string) {
  const cache = useBoardCache(boardId);
  const user = useUser();
  const optimistic = { queryKeysToInvalidate: cache.keys, snapshotPreviousData: cache.snapshot };
  const create = useOptimisticMutation({
    ...optimistic,
    mutationFn: ({ columnId, title, description, priority, assignees }: NewTask) =>
      boardCalls.createTask({
        boardId,
        columnId,
        title,
        ...(description ? { description } : {}),
        priority,
        ...(assignees.length ? { assignees } : {}),
      }),
    applyOptimisticUpdate: (task) =>
      cache.edit((board) => {
        const column = board.columns.find((entry) => entry.id === task.columnId);
        return addTaskToBoard(board, {
          id: temporaryTaskId(),
          boardId,
          columnId: task.columnId,
          title: textOf(task.title),
          description: task.description ?? null,
          priority: task.priority ?? 'medium',
          status: 'todo',
          order: column?.tasks.length ?? 0,
          createdBy: user?.id ?? null,
          task_assignees: task.assignees,
        });
      }),
    toasts: { success: success('Tarea creada correctamente'), error: error('Ocurrió un error al crear la tarea') },
  });
  const update = useOptimisticMutation({
    queryKeysToInvalidate: cache.keys,
    mutationFn: async ({ taskId, ...body }: { taskId: string } & (TaskUpdate | { priority: string })) => {
      // Checked before anything is sent: a wrong priority never reaches the service.
      const checked = { ...body, priority: checkedPriority(body.priority) };
      return boardCalls.updateTask(taskId, checked);
    },
    toasts: { success: success('Tarea actualizada correctamente'), error: error('Ocurrió un error al actualizar la tarea') },
  });
  const move = useOptimisticMutation({
    ...optimistic,
    mutationFn: ({ taskId, ...body }: { taskId: string; toColumnId: string; position: number; newStatus: string }) =>
      boardCalls.moveTask(taskId, body),
    applyOptimisticUpdate: (move) => cache.edit((board) => moveTaskInBoard(board, move)),
    toasts: { error: error('Ocurrió un error al mover la tarea') },
  });
  const remove = useOptimisticMutation({
    ...optimistic,
    mutationFn: (taskId: string) => boardCalls.deleteTask(taskId),
    applyOptimisticUpdate: (taskId) => cache.edit((board) => deleteTaskInBoard(board, taskId)),
    toasts: { success: success('La tarea se ha eliminado correctamente', 'Tarea eliminada'), error: error('Ocurrió un error al eliminar la tarea') },
  });
  return { create, update, move, remove };
}
