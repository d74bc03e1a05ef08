// Task writes: the priority check before an update, what an edit sends, and
// the temporary ids of optimistic rows.

import { isPriority, type Assignee, type Priority, type Task } from './board-types';
import { textOf } from '@/lib/format/text';

/** Lower-cased and trimmed; anything but low, medium or high stops the update before it is sent. */
export function checkedPriority(priority: string): Priority {
  const value = priority.trim().toLowerCase();
  if (!isPriority(value)) throw new Error(`Prioridad inválida: ${priority}. Debe ser: low, medium, o high`);
  return value;
}

/** A stored priority as the form starts from it: medium when it is none of the three. */
export function formPriority(priority: string | null | undefined): Priority {
  return isPriority(priority) ? priority : 'medium';
}

export type TaskFormValues = { title: string; description: string; priority: Priority; assignees: Assignee[] };

export type TaskUpdate = { title: string; description?: string; priority: Priority; assignees: Assignee[] };

const assigneeKey = (list: readonly Assignee[]) => [...new Set(list.map((entry) => entry.employeeId))].sort().join('\n');

/** The assignee as the service takes it. */
export const assigneeBody = ({ employeeId, name, avatar, email }: Assignee): Assignee => ({ employeeId, name, avatar: avatar ?? null, email: email ?? null });

/** The body of an edit, or null when nothing changed (the dialog then closes without a call). */
export function taskUpdateBody(task: Task, values: TaskFormValues): TaskUpdate | null {
  const title = values.title.trim();
  const description = values.description.trim();
  const unchanged =
    title === textOf(task.title).trim() &&
    description === (task.description ?? '').trim() &&
    values.priority === formPriority(task.priority) &&
    assigneeKey(values.assignees) === assigneeKey(task.task_assignees);
  if (unchanged) return null;
  return { title, ...(description ? { description } : {}), priority: values.priority, assignees: values.assignees.map(assigneeBody) };
}

const base36 = '0123456789abcdefghijklmnopqrstuvwxyz';

/** "temp-" + the time in ms + "-" + nine random base-36 characters. */
export function temporaryTaskId(now: number = Date.now(), random: () => number = Math.random): string {
  let suffix = '';
  for (let i = 0; i < 9; i += 1) suffix += base36[Math.floor(random() * 36) % 36];
  return `temp-${now}-${suffix}`;
}

export const temporaryColumnId = (now: number = Date.now()) => `temp-${now}`;

/** A row the service has not numbered yet: its calls would name an id it never gave. */
export const isTemporaryId = (id: string) => id.startsWith('temp-');

/** The name of an employee as an assignee carries it. */
export const fullName = (name?: string | null, lastName?: string | null) => [name ?? '', lastName ?? ''].join(' ').trim();

/** Up to two initials of the name's words. */
export function initials(name: string): string {
  return name
    .trim()
    .split(/\s+/)
    .filter(Boolean)
    .slice(0, 2)
    .map((word) => word[0]!.toUpperCase())
    .join('');
}
