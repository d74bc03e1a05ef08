// A board as the GraphQL read gives it: columns with their tasks nested.

import type { RecordShape } from '@/lib/answers/record-shape';

export type Priority = 'low' | 'medium' | 'high';
export type TaskStatus = 'todo' | 'in_progress' | 'review' | 'done';

export type Assignee = {
  employeeId: string;
  name: string;
  avatar?: string | null;
  email?: string | null;
  assignedAt?: string | null;
  assignedBy?: string | null;
  taskId?: string | null;
};

export type Task = {
  id: string;
  boardId: string;
  businessId?: string;
  columnId: string;
  createdAt?: string;
  createdBy?: string | null;
  dateRangeEnd?: string | null;
  dateRangeStart?: string | null;
  description?: string | null;
  order: number;
  priority: string;
  status: string;
  title: string;
  updatedAt?: string;
  updatedBy?: string | null;
  task_assignees: Assignee[];
};

export type Column = {
  id: string;
  boardId: string;
  color: string;
  createdAt?: string;
  order: number;
  title: string;
  updatedAt?: string;
  tasks: Task[];
};

export type Board = {
  id: string;
  businessId: string;
  createdAt: string;
  createdBy?: string | null;
  description?: string | null;
  title: string;
  updatedAt?: string;
  updatedBy?: string | null;
  columns: Column[];
};

export const priorityLabels: Record<Priority, string> = { high: 'Alta', medium: 'Media', low: 'Baja' };
export const priorities: Priority[] = ['high', 'medium', 'low'];

export const isPriority = (value: unknown): value is Priority => value === 'low' || value === 'medium' || value === 'high';

export const byOrder = <T extends { order: number }>(items: readonly T[]): T[] => [...items].sort((a, b) => a.order - b.order);

/** What the board screens read of a board: ids to key by, titles to show and sort, nested lists to walk. */
export const boardShape: RecordShape = {
  required: ['id'],
  texts: ['title'],
  lists: {
    columns: {
      required: ['id'],
      texts: ['title', 'color'],
      lists: { tasks: { required: ['id'], texts: ['title', 'status', 'priority'], lists: { task_assignees: { required: ['employeeId'], texts: ['name'] } } } },
    },
  },
};
