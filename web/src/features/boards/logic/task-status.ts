// A task's status follows the title of the column it lands in.

import type { TaskStatus } from './board-types';

export function statusFromColumnTitle(title: string): TaskStatus {
  const text = title.toLowerCase();
  if (text.includes('progress') || text.includes('progreso')) return 'in_progress';
  if (text.includes('review') || text.includes('revisión')) return 'review';
  if (text.includes('done') || text.includes('completado') || text.includes('hecho')) return 'done';
  return 'todo';
}
