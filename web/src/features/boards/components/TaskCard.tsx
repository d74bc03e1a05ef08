// One task on the board: title, priority, menu, description, dates and assignees.

import { AlertTriangle, ArrowRightLeft, Flag, MoreHorizontal, Pencil, Trash2 } from 'lucide-react';
import type { CSSProperties, HTMLAttributes } from 'react';
import { Badge, type BadgeVariant } from '@/ui/badge';
import { DropdownMenu, DropdownMenuContent, DropdownMenuItem, DropdownMenuLabel, DropdownMenuSeparator, DropdownMenuTrigger } from '@/ui/dropdown-menu';
import { isOverdue, taskDayText } from '../logic/board-dates';
import { isPriority, priorities, priorityLabels, type Column, type Task } from '../logic/board-types';
import { AssigneeAvatars } from './Avatars';

const priorityBadge: Record<string, BadgeVariant> = { high: 'destructive', medium: 'warning', low: 'success' };

export type TaskActions = {
  onEdit: (task: Task) => void;
  onMove: (task: Task, column: Column) => void;
  onPriority: (task: Task, priority: string) => void;
  onDelete: (task: Task) => void;
};

export function TaskCard({
  task,
  columns,
  actions,
  editable,
  dragHandle,
  style,
  innerRef,
  dragging = false,
}: {
  task: Task;
  columns: Column[];
  actions?: TaskActions;
  editable: boolean;
  dragHandle?: HTMLAttributes<HTMLElement>;
  style?: CSSProperties;
  innerRef?: (element: HTMLElement | null) => void;
  dragging?: boolean;
}) {
  const overdue = isOverdue(task.dateRangeEnd);
  const current = columns.find((column) => column.id === task.columnId);
  return (
    <div
      ref={innerRef}
      style={style}
      data-testid={`task-${task.title}`}
      data-task-id={task.id}
      {...dragHandle}
      className={`group grid gap-2 rounded-lg border bg-white p-3 text-sm edge-raised dark:bg-slate-950 ${overdue ? 'border-red-400' : 'border-slate-200 dark:border-slate-800'} ${dragging ? 'opacity-40' : ''} ${dragHandle ? 'cursor-grab touch-none' : ''}`}
    >
      <div className="flex items-start gap-2">
        <p className="flex-1 font-medium leading-snug">{task.title}</p>
        <Badge variant={priorityBadge[task.priority] ?? 'outline'}>{isPriority(task.priority) ? priorityLabels[task.priority] : task.priority}</Badge>
        {editable && actions && (
          <DropdownMenu>
            <DropdownMenuTrigger asChild>
              <button type="button" aria-label="Opciones de la tarea" onPointerDown={(event) => event.stopPropagation()} className="rounded p-0.5 text-slate-400 hover:bg-slate-100 hover:text-slate-700 dark:hover:bg-slate-800">
                <MoreHorizontal className="h-4 w-4" />
              </button>
            </DropdownMenuTrigger>
            <DropdownMenuContent>
              <DropdownMenuItem onSelect={() => actions.onEdit(task)}>
                <Pencil className="h-4 w-4" />
                Editar tarea
              </DropdownMenuItem>
              <DropdownMenuSeparator />
              <DropdownMenuLabel className="flex items-center gap-2">
                <ArrowRightLeft className="h-3 w-3" />
                Cambiar columna · Actual: {current?.title}
              </DropdownMenuLabel>
              {columns
                .filter((column) => column.id !== task.columnId)
                .map((column) => (
                  <DropdownMenuItem key={column.id} onSelect={() => actions.onMove(task, column)}>
                    <span className="h-2 w-2 rounded-full" style={{ backgroundColor: column.color }} />
                    {column.title}
                  </DropdownMenuItem>
                ))}
              <DropdownMenuSeparator />
              <DropdownMenuLabel className="flex items-center gap-2">
                <Flag className="h-3 w-3" />
                Cambiar prioridad · Actual: {isPriority(task.priority) ? priorityLabels[task.priority] : task.priority}
              </DropdownMenuLabel>
              {priorities.map((priority) => (
                <DropdownMenuItem key={priority} disabled={priority === task.priority} onSelect={() => actions.onPriority(task, priority)}>
                  {priorityLabels[priority]}
                </DropdownMenuItem>
              ))}
              <DropdownMenuSeparator />
              <DropdownMenuItem className="text-red-600" onSelect={() => actions.onDelete(task)}>
                <Trash2 className="h-4 w-4" />
                Eliminar tarea
              </DropdownMenuItem>
            </DropdownMenuContent>
          </DropdownMenu>
        )}
      </div>
      {task.description && <p className="line-clamp-2 text-xs text-slate-500">{task.description}</p>}
      <div className="flex items-center justify-between gap-2">
        <span className="flex items-center gap-1 text-xs text-slate-500">
          {task.dateRangeStart && <span>{taskDayText(task.dateRangeStart)}</span>}
          {task.dateRangeStart && task.dateRangeEnd && <span>–</span>}
          {task.dateRangeEnd && (
            <span className={`flex items-center gap-1 ${overdue ? 'font-medium text-red-600' : ''}`}>
              {overdue && <AlertTriangle className="h-3 w-3" aria-label="Vencida" />}
              {taskDayText(task.dateRangeEnd)}
            </span>
          )}
        </span>
        <AssigneeAvatars assignees={task.task_assignees} />
      </div>
    </div>
  );
}
