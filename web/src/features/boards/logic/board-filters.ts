// The board page's filters: who is assigned and which priority.

import type { Assignee, Board, Task } from './board-types';

export type BoardFilters = { assignees: string[]; priorities: string[] };

export function isTaskShown(task: Task, filters: BoardFilters): boolean {
  const byAssignee = filters.assignees.length === 0 || task.task_assignees.some((entry) => filters.assignees.includes(entry.employeeId));
  const byPriority = filters.priorities.length === 0 || filters.priorities.includes(task.priority);
  return byAssignee && byPriority;
}

/** Every assignee on the board's tasks (first occurrence of each), plus the signed-in user. */
export function boardAssignees(board: Board, me?: Assignee): Assignee[] {
  const found = new Map<string, Assignee>();
  for (const column of board.columns) for (const task of column.tasks) for (const entry of task.task_assignees) if (!found.has(entry.employeeId)) found.set(entry.employeeId, entry);
  if (me && !found.has(me.employeeId)) found.set(me.employeeId, me);
  return [...found.values()];
}
