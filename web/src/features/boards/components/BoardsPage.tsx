// "/tableros": the business's boards as cards, and a new board.

import { Kanban, MoreVertical, Plus, Trash2 } from 'lucide-react';
import { useState } from 'react';
import { useNavigate } from 'react-router';
import { useAccess } from '@/app/access/use-access';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { MessageAlert } from '@/ui/alert';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { ConfirmDialog } from '@/ui/confirm-dialog';
import { PageHeader } from '@/ui/dialogs';
import { DropdownMenu, DropdownMenuContent, DropdownMenuItem, DropdownMenuTrigger } from '@/ui/dropdown-menu';
import { Skeleton } from '@/ui/feedback';
import { useBoardWrites } from '../hooks/use-board-mutations';
import { useBoards } from '../hooks/use-boards';
import { boardBody } from '../logic/board-form';
import { createdDayText } from '../logic/board-dates';
import { byOrder, type Board } from '../logic/board-types';
import { BoardFormDialog, createBoardTexts } from './BoardFormDialog';
import { destinations } from '@/lib/destinations';

export function BoardsPage() {
  const { canModify } = useAccess(destinations.tableros.key);
  const boards = useBoards();
  const writes = useBoardWrites();
  const [creating, setCreating] = useState(false);
  // Once however often the form is sent (isPending reaches the dialog a render late).
  const create = useSingleFlight((values: { title: string; description: string }) => writes.create.mutateAsync(boardBody(values), { onSuccess: () => setCreating(false) }));
  const [doomed, setDoomed] = useState<Board | null>(null);
  const list = boards.data ?? [];
  const addButton = (label: string) =>
    canModify && (
      <Button onClick={() => setCreating(true)} data-testid="add-board">
        <Plus className="h-4 w-4" />
        {label}
      </Button>
    );
  return (
    <div className="mx-auto max-w-6xl">
      <PageHeader title="Tableros" subtitle="Organizá el trabajo de tu negocio en columnas y tareas." actions={list.length > 0 && addButton('Agregar Tablero')} />
      {boards.isPending ? (
        <div className="grid grid-cols-[repeat(auto-fill,minmax(17rem,1fr))] gap-4">
          {[0, 1, 2].map((key) => (
            <Skeleton key={key} className="h-48 rounded-xl" />
          ))}
        </div>
      ) : boards.isError ? (
        <MessageAlert variant="destructive" title="Error al cargar los tableros" message="Ocurrió un error al cargar la información de los tableros." />
      ) : list.length === 0 ? (
        <div className="flex flex-col items-center gap-3 rounded-xl border border-dashed border-slate-300 bg-white px-6 py-16 text-center dark:border-slate-700 dark:bg-slate-950">
          <Kanban className="h-10 w-10 text-slate-400" />
          <h2 className="text-lg font-semibold">No hay tableros</h2>
          <p className="text-sm text-slate-500">Comienza creando tu primer tablero para organizar tus proyectos</p>
          {addButton('Crear Tablero')}
        </div>
      ) : (
        <div className="grid grid-cols-[repeat(auto-fill,minmax(17rem,1fr))] gap-4">
          {list.map((board) => (
            <BoardCard key={board.id} board={board} canModify={canModify} onDelete={() => setDoomed(board)} />
          ))}
        </div>
      )}
      <BoardFormDialog
        open={creating}
        onOpenChange={setCreating}
        texts={createBoardTexts}
        pending={writes.create.isPending}
        onSubmit={(values) => void create(values)}
      />
      <ConfirmDialog
        open={doomed !== null}
        onOpenChange={(open) => !open && !writes.remove.isPending && setDoomed(null)}
        title="Eliminar tablero"
        description={
          <span className="grid gap-2">
            <span>¿Estás seguro que deseas eliminar el tablero "{doomed?.title}"?</span>
            <span>Esta acción eliminará permanentemente:</span>
            <span className="grid list-disc gap-0.5 pl-5">
              <span className="list-item">Todas las columnas del tablero</span>
              <span className="list-item">Todas las tareas asociadas</span>
              <span className="list-item">Todos los comentarios y actividad</span>
            </span>
            <span className="font-medium text-red-600">Esta acción no se puede deshacer.</span>
          </span>
        }
        confirmText="Eliminar tablero"
        confirmVariant="destructive"
        loading={writes.remove.isPending}
        onConfirm={() => doomed && writes.remove.mutate(doomed.id, { onSuccess: () => setDoomed(null) })}
      />
    </div>
  );
}

function BoardCard({ board, canModify, onDelete }: { board: Board; canModify: boolean; onDelete: () => void }) {
  const navigate = useNavigate();
  const columns = byOrder(board.columns);
  const taskCount = columns.reduce((sum, column) => sum + column.tasks.length, 0);
  return (
    <article
      role="link"
      tabIndex={0}
      data-testid={`board-card-${board.id}`}
      onClick={() => navigate(destinations.tablerosById.href({ id: board.id }))}
      onKeyDown={(event) => event.key === 'Enter' && navigate(destinations.tablerosById.href({ id: board.id }))}
      className="flex cursor-pointer flex-col gap-3 rounded-xl border border-slate-200 bg-white p-5 edge-raised transition hover:border-indigo-300 hover:shadow-md dark:border-slate-800 dark:bg-slate-950"
    >
      <div className="flex items-start justify-between gap-2">
        <div className="min-w-0">
          <h2 className="truncate text-base font-semibold">{board.title}</h2>
          {board.description && <p className="line-clamp-2 text-sm text-slate-500">{board.description}</p>}
        </div>
        {canModify && (
          <div onClick={(event) => event.stopPropagation()} onKeyDown={(event) => event.stopPropagation()}>
            <DropdownMenu>
              <DropdownMenuTrigger asChild>
                <Button variant="ghost" size="icon" aria-label="Opciones del tablero">
                  <MoreVertical className="h-4 w-4" />
                </Button>
              </DropdownMenuTrigger>
              <DropdownMenuContent>
                <DropdownMenuItem className="text-red-600" onSelect={onDelete}>
                  <Trash2 className="h-4 w-4" />
                  Eliminar tablero
                </DropdownMenuItem>
              </DropdownMenuContent>
            </DropdownMenu>
          </div>
        )}
      </div>
      <div className="flex gap-2">
        <Badge variant="secondary" className="whitespace-nowrap">{columns.length} columnas</Badge>
        {taskCount > 0 && <Badge variant="info-outline" className="whitespace-nowrap">{taskCount} tareas</Badge>}
      </div>
      <div className="grid gap-1.5">
        <p className="text-xs font-medium uppercase tracking-wide text-slate-400">Distribución de tareas</p>
        {columns.slice(0, 4).map((column) => (
          <div key={column.id} className="flex items-center gap-2 text-sm">
            <span className="h-2.5 w-2.5 rounded-full" style={{ backgroundColor: column.color || '#e5e7eb' }} />
            <span className="flex-1 truncate">{column.title}</span>
            <span className="text-slate-500">{column.tasks.length}</span>
          </div>
        ))}
        {columns.length > 4 && <p className="text-xs text-slate-500">+{columns.length - 4} columnas más</p>}
      </div>
      <div className="mt-auto flex items-center justify-between border-t border-slate-100 pt-3 text-xs text-slate-500 dark:border-slate-800">
        <span>Creado</span>
        <span>{createdDayText(board.createdAt)}</span>
      </div>
    </article>
  );
}
