// One sortable list for the menu items and the home sections: a drag starts
// after 5 px of pointer movement, or after a touch held still for a moment,
// and a drop puts the dragged entry at the place of the one it lands on.

import { closestCenter, DndContext, KeyboardSensor, PointerSensor, TouchSensor, useSensor, useSensors, type DragEndEvent } from '@dnd-kit/core';
import { SortableContext, sortableKeyboardCoordinates, useSortable, verticalListSortingStrategy } from '@dnd-kit/sortable';
import { CSS } from '@dnd-kit/utilities';
import { GripVertical } from 'lucide-react';
import type { ReactNode } from 'react';
import { byPosition, dropOn, type Positioned } from '../logic/reorder';

export function SortableList<T extends Positioned>({ items, onChange, touchDelay, dropDuration, children }: {
  items: readonly T[];
  onChange: (items: T[]) => void;
  /** How long a touch is held before it drags, in ms. */
  touchDelay: number;
  dropDuration?: number;
  children: (item: T, handle: ReactNode) => ReactNode;
}) {
  const sensors = useSensors(
    useSensor(PointerSensor, { activationConstraint: { distance: 5 } }),
    useSensor(TouchSensor, { activationConstraint: { delay: touchDelay, tolerance: 5 } }),
    useSensor(KeyboardSensor, { coordinateGetter: sortableKeyboardCoordinates }),
  );
  const ordered = byPosition(items);
  const onDragEnd = ({ active, over }: DragEndEvent) => {
    if (over && active.id !== over.id) onChange(dropOn(ordered, String(active.id), String(over.id)));
  };
  return (
    <DndContext sensors={sensors} collisionDetection={closestCenter} onDragEnd={onDragEnd}>
      <SortableContext items={ordered.map((item) => item.id)} strategy={verticalListSortingStrategy}>
        <ul className="grid gap-2">
          {ordered.map((item) => (
            <SortableRow key={item.id} id={item.id} dropDuration={dropDuration}>
              {(handle) => children(item, handle)}
            </SortableRow>
          ))}
        </ul>
      </SortableContext>
    </DndContext>
  );
}

function SortableRow({ id, dropDuration = 200, children }: { id: string; dropDuration?: number; children: (handle: ReactNode) => ReactNode }) {
  const { attributes, listeners, setNodeRef, transform, transition, isDragging } = useSortable({ id, transition: { duration: dropDuration, easing: 'ease' } });
  const handle = (
    <button type="button" aria-label="Arrastrar para reordenar" data-testid={`drag-${id}`} className="cursor-grab touch-none text-slate-400 hover:text-slate-600" {...attributes} {...listeners}>
      <GripVertical className="h-4 w-4" />
    </button>
  );
  return (
    <li ref={setNodeRef} style={{ transform: CSS.Transform.toString(transform), transition }} className={isDragging ? 'relative z-10 opacity-80' : undefined}>
      {children(handle)}
    </li>
  );
}
