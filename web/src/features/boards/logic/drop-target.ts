// Where a dragged task lands: on a column, at its end; on a task, at that
// task's place in its column. A drop on nothing (or on the card itself)
// takes the last item the pointer passed over.

import { byOrder, type Board } from './board-types';

export type DropItem = { kind: 'column' | 'task'; id: string };
export type DropTarget = { columnId: string; position: number };

export function taskDropTarget(board: Board, draggedTaskId: string, over: DropItem | null, lastOver: DropItem | null): DropTarget | null {
  const usable = (item: DropItem | null) => (item && !(item.kind === 'task' && item.id === draggedTaskId) ? item : null);
  const target = usable(over) ?? usable(lastOver);
  if (!target) return null;
  if (target.kind === 'column') {
    const column = board.columns.find((entry) => entry.id === target.id);
    // Every task counts, also those the filters hide and the dragged one.
    return column ? { columnId: column.id, position: column.tasks.length } : null;
  }
  for (const column of board.columns) {
    const index = byOrder(column.tasks).findIndex((task) => task.id === target.id);
    if (index >= 0) return { columnId: column.id, position: index };
  }
  return null;
}

/** Column drags: the new position is the index of the column dropped on, when it differs. */
export function columnDropPosition(board: Board, draggedColumnId: string, overColumnId: string | null): number | null {
  if (!overColumnId || overColumnId === draggedColumnId) return null;
  const columns = byOrder(board.columns);
  const from = columns.findIndex((column) => column.id === draggedColumnId);
  const to = columns.findIndex((column) => column.id === overColumnId);
  return from < 0 || to < 0 || from === to ? null : to;
}
