// The drag-to-reorder rule of the navigation and section lists: the dragged
// entry takes the place of the one it is dropped on, the ones between shift
// by one, and every position is numbered again from 1.

export type Positioned = { id: string; position: number };

export function byPosition<T extends Positioned>(items: readonly T[]): T[] {
  return [...items].sort((a, b) => a.position - b.position);
}

export function dropOn<T extends Positioned>(items: readonly T[], draggedId: string, targetId: string): T[] {
  const ordered = byPosition(items);
  const from = ordered.findIndex((item) => item.id === draggedId);
  const to = ordered.findIndex((item) => item.id === targetId);
  if (from < 0 || to < 0) return ordered;
  const moved = [...ordered];
  const [dragged] = moved.splice(from, 1);
  moved.splice(to, 0, dragged);
  return moved.map((item, index) => ({ ...item, position: index + 1 }));
}
