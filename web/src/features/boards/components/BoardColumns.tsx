// The columns side by side, with columns and tasks dragged by pointer (which
// covers touch). A column or task whose id is still temporary stays put until
// the board is read again: its calls would name an id the service never gave.

import {
  DndContext,
  DragOverlay,
  PointerSensor,
  pointerWithin,
  rectIntersection,
  useDraggable,
  useDroppable,
  useSensor,
  useSensors,
  type CollisionDetection,
  type DragEndEvent,
  type DragOverEvent,
  type DragStartEvent,
} from '@dnd-kit/core';
import { GripVertical, MoreVertical, Pencil, Plus, Trash2 } from 'lucide-react';
import { createPortal } from 'react-dom';
import { useRef, useState } from 'react';
import { DropdownMenu, DropdownMenuContent, DropdownMenuItem, DropdownMenuTrigger } from '@/ui/dropdown-menu';
import { byOrder, type Board, type Column, type Task } from '../logic/board-types';
import { columnDropPosition, taskDropTarget, type DropItem } from '../logic/drop-target';
import { isTemporaryId } from '../logic/task-form';
import { TaskCard, type TaskActions } from './TaskCard';

const itemOf = (id: string | number | undefined | null): DropItem | null => {
  const text = typeof id === 'string' ? id : '';
  const [kind, ...rest] = text.split(':');
  return kind === 'column' || kind === 'task' ? { kind, id: rest.join(':') } : null;
};

// Pointer first (what is under the finger), then overlap for drops between cards.
const collisions: CollisionDetection = (args) => {
  const within = pointerWithin(args);
  return within.length > 0 ? within : rectIntersection(args);
};

export type ColumnActions = {
  onEditColumn: (column: Column) => void;
  onDeleteColumn: (column: Column) => void;
  onAddTask: (column: Column) => void;
  onAddColumn: () => void;
  onMoveTask: (move: { taskId: string; toColumnId: string; position: number }) => void;
  onMoveColumn: (columnId: string, newPosition: number) => void;
};

export function BoardColumns({
  board,
  isShown,
  editable,
  taskActions,
  columnActions,
}: {
  board: Board;
  isShown: (task: Task) => boolean;
  editable: boolean;
  taskActions: TaskActions;
  columnActions: ColumnActions;
}) {
  const sensors = useSensors(useSensor(PointerSensor, { activationConstraint: { distance: 6 } }));
  const [active, setActive] = useState<DropItem | null>(null);
  const lastOver = useRef<DropItem | null>(null);
  const columns = byOrder(board.columns);

  const onDragStart = (event: DragStartEvent) => {
    lastOver.current = null;
    setActive(itemOf(event.active.id));
  };
  const onDragOver = (event: DragOverEvent) => {
    const over = itemOf(event.over?.id);
    if (over && !(active?.kind === over.kind && active.id === over.id)) lastOver.current = over;
  };
  const onDragEnd = (event: DragEndEvent) => {
    const dragged = itemOf(event.active.id);
    const over = itemOf(event.over?.id);
    setActive(null);
    if (!dragged) return;
    if (dragged.kind === 'task') {
      const target = taskDropTarget(board, dragged.id, over, lastOver.current);
      if (target) columnActions.onMoveTask({ taskId: dragged.id, toColumnId: target.columnId, position: target.position });
      return;
    }
    // A column dropped on a task counts as dropped on that task's column.
    const overColumn = over?.kind === 'task' ? board.columns.find((column) => column.tasks.some((task) => task.id === over.id))?.id : over?.id;
    const position = columnDropPosition(board, dragged.id, overColumn ?? null);
    if (position !== null) columnActions.onMoveColumn(dragged.id, position);
  };

  const activeTask = active?.kind === 'task' ? board.columns.flatMap((column) => column.tasks).find((task) => task.id === active.id) : undefined;
  const activeColumn = active?.kind === 'column' ? board.columns.find((column) => column.id === active.id) : undefined;

  return (
    <DndContext sensors={sensors} collisionDetection={collisions} onDragStart={onDragStart} onDragOver={onDragOver} onDragEnd={onDragEnd} onDragCancel={() => setActive(null)}>
      <div className="flex min-h-0 flex-1 items-start gap-4 overflow-x-auto pb-4">
        {columns.map((column) => (
          <ColumnView key={column.id} column={column} columns={columns} isShown={isShown} editable={editable} taskActions={taskActions} columnActions={columnActions} activeId={active?.id} />
        ))}
        {editable && (
          <button
            type="button"
            onClick={columnActions.onAddColumn}
            className="flex h-24 w-64 shrink-0 items-center justify-center gap-2 rounded-xl border-2 border-dashed border-slate-300 text-sm font-medium text-slate-500 hover:border-indigo-300 hover:text-indigo-600 dark:border-slate-700"
          >
            <Plus className="h-4 w-4" />
            Agregar Columna
          </button>
        )}
      </div>
      {/* The dragged copy is drawn fixed at the pointer: in the body, so that no container of the
          page (the frame's content has layout containment) becomes what it is placed against. */}
      {createPortal(
        <DragOverlay>
          {activeTask && <TaskCard task={activeTask} columns={columns} editable={false} style={{ cursor: 'grabbing', rotate: '2deg' }} />}
          {activeColumn && <div className="w-72 rounded-xl border border-slate-300 bg-white p-3 font-semibold shadow-lg dark:bg-slate-900">{activeColumn.title}</div>}
        </DragOverlay>,
        document.body,
      )}
    </DndContext>
  );
}

function ColumnView({
  column,
  columns,
  isShown,
  editable,
  taskActions,
  columnActions,
  activeId,
}: {
  column: Column;
  columns: Column[];
  isShown: (task: Task) => boolean;
  editable: boolean;
  taskActions: TaskActions;
  columnActions: ColumnActions;
  activeId?: string;
}) {
  const settled = !isTemporaryId(column.id);
  const drop = useDroppable({ id: `column:${column.id}` });
  const drag = useDraggable({ id: `column:${column.id}`, disabled: !editable || !settled });
  const tasks = byOrder(column.tasks).filter(isShown);
  return (
    <section
      ref={drop.setNodeRef}
      data-testid={`column-${column.title}`}
      data-column-id={column.id}
      className={`flex max-h-full w-64 shrink-0 flex-col rounded-xl border bg-slate-100/80 dark:bg-slate-900 ${drop.isOver ? 'border-indigo-400' : 'border-slate-200 dark:border-slate-800'} ${activeId === column.id ? 'opacity-50' : ''}`}
    >
      <header ref={drag.setNodeRef} className="flex items-center gap-2 border-b border-slate-200 px-3 py-2.5 dark:border-slate-800" style={{ borderTop: `4px solid ${column.color}`, borderTopLeftRadius: 12, borderTopRightRadius: 12 }}>
        {editable && settled && (
          <button type="button" aria-label="Mover columna" className="cursor-grab touch-none text-slate-400" {...drag.listeners} {...drag.attributes}>
            <GripVertical className="h-4 w-4" />
          </button>
        )}
        <span className="h-2.5 w-2.5 rounded-full" style={{ backgroundColor: column.color }} />
        <h3 className="flex-1 truncate text-sm font-semibold">{column.title}</h3>
        <span className="rounded-full bg-white px-2 text-xs font-medium text-slate-600 dark:bg-slate-800 dark:text-slate-300">{tasks.length}</span>
        {editable && settled && (
          <DropdownMenu>
            <DropdownMenuTrigger asChild>
              <button type="button" aria-label="Opciones de la columna" className="rounded p-0.5 text-slate-400 hover:bg-white hover:text-slate-700 dark:hover:bg-slate-800">
                <MoreVertical className="h-4 w-4" />
              </button>
            </DropdownMenuTrigger>
            <DropdownMenuContent>
              <DropdownMenuItem onSelect={() => columnActions.onEditColumn(column)}>
                <Pencil className="h-4 w-4" />
                Editar columna
              </DropdownMenuItem>
              <DropdownMenuItem className="text-red-600" onSelect={() => columnActions.onDeleteColumn(column)}>
                <Trash2 className="h-4 w-4" />
                Eliminar columna
              </DropdownMenuItem>
            </DropdownMenuContent>
          </DropdownMenu>
        )}
      </header>
      <div className="grid min-h-16 gap-2 overflow-y-auto p-2">
        {tasks.length === 0 ? (
          <p className="rounded-lg border border-dashed border-slate-300 py-6 text-center text-xs text-slate-400 dark:border-slate-700">Arrastra tareas aquí</p>
        ) : (
          tasks.map((task) => <DraggableTask key={task.id} task={task} columns={columns} editable={editable} actions={taskActions} />)
        )}
      </div>
      {editable && settled && (
        <button type="button" onClick={() => columnActions.onAddTask(column)} className="m-2 mt-0 flex items-center justify-center gap-1 rounded-lg py-1.5 text-sm text-slate-500 hover:bg-white hover:text-slate-800 dark:hover:bg-slate-800">
          <Plus className="h-4 w-4" />
          Agregar Tarea
        </button>
      )}
    </section>
  );
}

function DraggableTask({ task, columns, editable, actions }: { task: Task; columns: Column[]; editable: boolean; actions: TaskActions }) {
  const settled = !isTemporaryId(task.id);
  const drag = useDraggable({ id: `task:${task.id}`, disabled: !editable || !settled });
  const drop = useDroppable({ id: `task:${task.id}` });
  const setRefs = (element: HTMLElement | null) => {
    drag.setNodeRef(element);
    drop.setNodeRef(element);
  };
  return (
    <TaskCard
      task={task}
      columns={columns}
      editable={editable && settled}
      actions={actions}
      innerRef={setRefs}
      dragging={drag.isDragging}
      dragHandle={editable && settled ? { ...drag.listeners, ...drag.attributes } : undefined}
    />
  );
}
