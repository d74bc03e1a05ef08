// "/tableros/:id": one board with its columns and tasks.

import { ArrowLeft, Columns3, Loader2, Plus, Settings } from 'lucide-react';
import { useMemo, useState } from 'react';
import { Link, useParams } from 'react-router';
import { useAccess } from '@/app/access/use-access';
import { useUser } from '@/services/session/auth-store';
import { MessageAlert } from '@/ui/alert';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { ConfirmDialog } from '@/ui/confirm-dialog';
import { SpinnerBox } from '@/ui/feedback';
import { useBoardWrites, useColumnWrites, useTaskWrites } from '../hooks/use-board-mutations';
import { useActiveEmployees } from '@/services/people/employees';
import { useBoard } from '../hooks/use-boards';
import { boardBody } from '../logic/board-form';
import { boardAssignees, isTaskShown, type BoardFilters as Filters } from '../logic/board-filters';
import type { Assignee, Column, Task } from '../logic/board-types';
import { fullName, taskUpdateBody } from '../logic/task-form';
import { statusFromColumnTitle } from '../logic/task-status';
import { BoardColumns } from './BoardColumns';
import { BoardFilters } from './BoardFilters';
import { BoardFormDialog, configureBoardTexts } from './BoardFormDialog';
import { ColumnDialog, DeleteColumnDialog } from './ColumnDialogs';
import { TaskDialog, type TaskDialogState } from './TaskDialog';
import { destinations } from '@/lib/destinations';
import { textOf } from '@/lib/format/text';

export function BoardPage() {
  const { id = '' } = useParams();
  const { canModify } = useAccess(destinations.tableros.key);
  const user = useUser();
  const { board, isPending, isError } = useBoard(id);
  const employees = useActiveEmployees({ enabled: canModify });
  const boardWrites = useBoardWrites(id);
  const columnWrites = useColumnWrites(id);
  const taskWrites = useTaskWrites(id);
  const [filters, setFilters] = useState<Filters>({ assignees: [], priorities: [] });
  const [configuring, setConfiguring] = useState(false);
  const [columnDialog, setColumnDialog] = useState<{ column?: Column } | null>(null);
  const [doomedColumn, setDoomedColumn] = useState<Column | null>(null);
  const [taskDialog, setTaskDialog] = useState<TaskDialogState>(null);
  const [doomedTask, setDoomedTask] = useState<Task | null>(null);

  const me: Assignee | undefined = user ? { employeeId: user.id, name: fullName(user.name, user.lastName), avatar: user.avatar ?? null, email: user.email ?? null } : undefined;
  const people = useMemo(() => (board ? boardAssignees(board, me) : []), [board, me?.employeeId]); // eslint-disable-line react-hooks/exhaustive-deps
  const syncing = taskWrites.move.isPending || taskWrites.update.isPending || columnWrites.move.isPending || columnWrites.update.isPending;

  if (isPending) return <SpinnerBox />;
  if (isError) return <MessageAlert variant="destructive" title="Error al cargar el tablero" message="Ocurrió un error al cargar la información del tablero." />;
  if (!board)
    return (
      <div className="mx-auto mt-16 flex max-w-md flex-col items-center gap-3 text-center">
        <h1 className="text-xl font-semibold">Tablero no encontrado</h1>
        <p className="text-sm text-slate-500">El tablero que buscas no existe o ha sido eliminado.</p>
        <Button asChild variant="outline">
          <Link to={destinations.tableros.href()}>Volver a Tableros</Link>
        </Button>
      </div>
    );

  const moveTask = (task: Task, column: Column, position: number) =>
    taskWrites.move.mutate({ taskId: task.id, toColumnId: column.id, position, newStatus: statusFromColumnTitle(column.title) });

  return (
    <div className="flex h-full min-h-0 flex-col gap-4">
      <header className="flex flex-wrap items-start justify-between gap-3">
        <div className="grid gap-1">
          <Link to={destinations.tableros.href()} className="flex items-center gap-1 text-xs text-slate-500 hover:text-slate-800">
            <ArrowLeft className="h-3 w-3" />
            Tableros
          </Link>
          <div className="flex items-center gap-2">
            <h1 className="text-2xl font-semibold">{board.title}</h1>
            {syncing && (
              <Badge variant="info-outline" className="gap-1">
                <Loader2 className="h-3 w-3 animate-spin" />
                Sincronizando...
              </Badge>
            )}
          </div>
          {board.description && <p className="text-sm text-slate-500">{board.description}</p>}
        </div>
        {canModify && (
          <Button variant="outline" onClick={() => setConfiguring(true)}>
            <Settings className="h-4 w-4" />
            Configurar
          </Button>
        )}
      </header>
      <BoardFilters filters={filters} onChange={setFilters} people={people} />
      {board.columns.length === 0 ? (
        <div className="flex flex-col items-center gap-3 rounded-xl border border-dashed border-slate-300 bg-white px-6 py-16 text-center dark:border-slate-700 dark:bg-slate-950">
          <Columns3 className="h-10 w-10 text-slate-400" />
          <h2 className="text-lg font-semibold">No hay columnas</h2>
          <p className="text-sm text-slate-500">Este tablero no tiene columnas. Agrega una columna para comenzar.</p>
          {canModify && (
            <Button onClick={() => setColumnDialog({})}>
              <Plus className="h-4 w-4" />
              Agregar Columna
            </Button>
          )}
        </div>
      ) : (
        <BoardColumns
          board={board}
          isShown={(task) => isTaskShown(task, filters)}
          editable={canModify}
          taskActions={{
            onEdit: (task) => setTaskDialog({ mode: 'edit', task }),
            onMove: (task, column) => moveTask(task, column, column.tasks.length),
            onPriority: (task, priority) => taskWrites.update.mutate({ taskId: task.id, priority }),
            onDelete: setDoomedTask,
          }}
          columnActions={{
            onEditColumn: (column) => setColumnDialog({ column }),
            onDeleteColumn: setDoomedColumn,
            onAddTask: (column) => setTaskDialog({ mode: 'new', columnId: column.id }),
            onAddColumn: () => setColumnDialog({}),
            onMoveTask: ({ taskId, toColumnId, position }) => {
              const column = board.columns.find((entry) => entry.id === toColumnId)!;
              taskWrites.move.mutate({ taskId, toColumnId, position, newStatus: statusFromColumnTitle(column.title) });
            },
            onMoveColumn: (columnId, newPosition) => columnWrites.move.mutate({ columnId, newPosition }),
          }}
        />
      )}

      <BoardFormDialog
        open={configuring}
        onOpenChange={setConfiguring}
        texts={configureBoardTexts}
        initial={{ title: board.title, description: board.description ?? '' }}
        pending={boardWrites.update.isPending}
        onSubmit={(values) => {
          const body = boardBody(values);
          if (body.title === textOf(board.title).trim() && (body.description ?? '') === textOf(board.description).trim()) return setConfiguring(false);
          boardWrites.update.mutate({ id: board.id, ...body }, { onSuccess: () => setConfiguring(false) });
        }}
      />
      <ColumnDialog
        open={columnDialog !== null}
        onOpenChange={(open) => !open && setColumnDialog(null)}
        column={columnDialog?.column}
        pending={columnWrites.create.isPending || columnWrites.update.isPending}
        onSubmit={(values) => {
          const done = { onSuccess: () => setColumnDialog(null) };
          if (columnDialog?.column) columnWrites.update.mutate({ columnId: columnDialog.column.id, ...values }, done);
          else columnWrites.create.mutate(values, done);
        }}
      />
      <DeleteColumnDialog
        column={doomedColumn}
        onlyColumn={doomedColumn ? columnWrites.deleteAction(board, doomedColumn.id, 'move') === 'delete' : false}
        pending={columnWrites.remove.isPending}
        onCancel={() => setDoomedColumn(null)}
        onConfirm={(taskAction) => doomedColumn && columnWrites.remove.mutate({ columnId: doomedColumn.id, taskAction }, { onSuccess: () => setDoomedColumn(null) })}
      />
      <TaskDialog
        state={taskDialog}
        board={board}
        employees={employees.data ?? []}
        me={me}
        pending={taskWrites.create.isPending || taskWrites.update.isPending}
        onClose={() => setTaskDialog(null)}
        onSubmit={({ columnId, ...values }) => {
          const close = { onSuccess: () => setTaskDialog(null) };
          if (taskDialog?.mode === 'edit') {
            const update = taskUpdateBody(taskDialog.task, values);
            if (!update) return setTaskDialog(null);
            return taskWrites.update.mutate({ taskId: taskDialog.task.id, ...update }, close);
          }
          const description = values.description.trim();
          taskWrites.create.mutate({ columnId, title: values.title.trim(), ...(description ? { description } : {}), priority: values.priority, assignees: values.assignees }, close);
        }}
      />
      <ConfirmDialog
        open={doomedTask !== null}
        onOpenChange={(open) => !open && !taskWrites.remove.isPending && setDoomedTask(null)}
        title="¿Estás seguro?"
        description={`Esta acción no se puede deshacer. La tarea "${doomedTask?.title}" será eliminada permanentemente.`}
        confirmText="Eliminar tarea"
        confirmVariant="destructive"
        loading={taskWrites.remove.isPending}
        onConfirm={() => doomedTask && taskWrites.remove.mutate(doomedTask.id, { onSuccess: () => setDoomedTask(null) })}
      />
    </div>
  );
}
