// What the cached board looks like after a change, before the service has
// answered. Each edit answers a new board and leaves the one given untouched,
// so the snapshot taken before it stays as it was.

import { byOrder, type Board, type Column, type Task } from './board-types';

const renumber = <T extends { order: number }>(items: readonly T[]): T[] => items.map((item, order) => ({ ...item, order }));

function mapColumns(board: Board, change: (column: Column) => Column): Board {
  return { ...board, columns: board.columns.map(change) };
}

export function findTask(board: Board, taskId: string): Task | undefined {
  for (const column of board.columns) {
    const task = column.tasks.find((entry) => entry.id === taskId);
    if (task) return task;
  }
  return undefined;
}

/** The task leaves its column and enters the target at the position; the target is numbered again from 0. */
export function moveTaskInBoard(board: Board, move: { taskId: string; toColumnId: string; position: number; newStatus: string }): Board {
  const task = findTask(board, move.taskId);
  if (!task) return board;
  const moved: Task = { ...task, columnId: move.toColumnId, status: move.newStatus };
  return mapColumns(board, (column) => {
    const others = byOrder(column.tasks).filter((entry) => entry.id !== move.taskId);
    if (column.id !== move.toColumnId) return others.length === column.tasks.length ? column : { ...column, tasks: renumber(others) };
    const at = Math.max(0, Math.min(move.position, others.length));
    return { ...column, tasks: renumber([...others.slice(0, at), moved, ...others.slice(at)]) };
  });
}

export function moveColumnInBoard(board: Board, columnId: string, newPosition: number): Board {
  const columns = byOrder(board.columns);
  const from = columns.findIndex((column) => column.id === columnId);
  if (from < 0) return board;
  const [column] = columns.splice(from, 1);
  columns.splice(Math.max(0, Math.min(newPosition, columns.length)), 0, column);
  return { ...board, columns: renumber(columns) };
}

export type TaskAction = 'move' | 'delete';

/** The only column of a board takes its tasks with it, whatever was chosen. */
export function columnDeleteAction(board: Board, columnId: string, chosen: TaskAction): TaskAction {
  return board.columns.some((column) => column.id !== columnId) ? chosen : 'delete';
}

/** Drops the column; with "move" its tasks join the end of the first remaining column. */
export function deleteColumnInBoard(board: Board, columnId: string, chosen: TaskAction): Board {
  const doomed = board.columns.find((column) => column.id === columnId);
  if (!doomed) return board;
  const remaining = byOrder(board.columns.filter((column) => column.id !== columnId));
  if (columnDeleteAction(board, columnId, chosen) === 'delete' || remaining.length === 0) return { ...board, columns: remaining };
  const [first, ...rest] = remaining;
  const joined = [...byOrder(first.tasks), ...byOrder(doomed.tasks).map((task) => ({ ...task, columnId: first.id }))];
  return { ...board, columns: [{ ...first, tasks: renumber(joined) }, ...rest] };
}

export function addColumnToBoard(board: Board, column: Column): Board {
  return { ...board, columns: [...board.columns, column] };
}

export function updateColumnInBoard(board: Board, columnId: string, fields: { title: string; color: string }): Board {
  return mapColumns(board, (column) => (column.id === columnId ? { ...column, ...fields } : column));
}

export function addTaskToBoard(board: Board, task: Task): Board {
  return mapColumns(board, (column) => (column.id === task.columnId ? { ...column, tasks: [...column.tasks, task] } : column));
}

export function deleteTaskInBoard(board: Board, taskId: string): Board {
  return mapColumns(board, (column) =>
    column.tasks.some((task) => task.id === taskId) ? { ...column, tasks: column.tasks.filter((task) => task.id !== taskId) } : column,
  );
}

/** The cached answer of a board read with one board changed. */
export function editBoardsAnswer(answer: unknown, boardId: string, edit: (board: Board) => Board): unknown {
  const rows = (answer as { board_boards?: Board[] } | undefined)?.board_boards;
  if (!Array.isArray(rows)) return answer;
  return { ...(answer as object), board_boards: rows.map((board) => (board.id === boardId ? edit(board) : board)) };
}
