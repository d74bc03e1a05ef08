// Adding, editing and deleting a column.

import { useEffect, useState } from 'react';
import { Button, LoadingButton } from '@/ui/button';
import { ConfirmDialog } from '@/ui/confirm-dialog';
import { DialogFooter, Modal } from '@/ui/dialogs';
import { InputField, RequiredMark } from '@/ui/input';
import type { TaskAction } from '../logic/board-edits';
import type { Column } from '../logic/board-types';
import { defaultColumnColor, rgbaText, rgbaToStoredHex, storedHexToRgba } from '../logic/column-color';
import { ColorPicker } from './ColorPicker';

export function ColumnDialog({
  open,
  onOpenChange,
  column,
  pending,
  onSubmit,
}: {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  column?: Column;
  pending: boolean;
  onSubmit: (values: { title: string; color: string }) => void;
}) {
  const [title, setTitle] = useState('');
  const [color, setColor] = useState(defaultColumnColor);
  useEffect(() => {
    if (!open) return;
    setTitle(column?.title ?? '');
    setColor(column ? rgbaText(storedHexToRgba(column.color)) : defaultColumnColor);
  }, [open, column]);
  const tooLong = title.length > 50;
  return (
    <Modal open={open} onOpenChange={(next) => !pending && onOpenChange(next)} title={column ? 'Editar columna' : 'Agregar nueva columna'}>
      <form
        className="grid w-[24rem] max-w-full gap-4"
        onSubmit={(event) => {
          event.preventDefault();
          if (!title.trim() || tooLong) return;
          onSubmit({ title: title.trim(), color: rgbaToStoredHex(color) });
        }}
      >
        <label className="grid gap-1 text-sm font-medium">
          <span>
            Nombre de la columna
            <RequiredMark />
          </span>
          <InputField autoFocus value={title} placeholder="Ej: En progreso" maxLength={60} onChange={(event) => setTitle(event.target.value)} />
          {tooLong && <span className="text-xs font-normal text-red-600">El nombre no puede tener más de 50 caracteres</span>}
        </label>
        <div className="grid gap-2 text-sm font-medium">
          Color de la columna
          <ColorPicker value={color} onChange={setColor} />
        </div>
        <DialogFooter>
          <Button variant="outline" disabled={pending} onClick={() => onOpenChange(false)}>
            Cancelar
          </Button>
          <LoadingButton type="submit" loading={pending} disabled={!title.trim() || tooLong}>
            {column ? 'Actualizar columna' : 'Crear columna'}
          </LoadingButton>
        </DialogFooter>
      </form>
    </Modal>
  );
}

export function DeleteColumnDialog({
  column,
  onlyColumn,
  pending,
  onCancel,
  onConfirm,
}: {
  column: Column | null;
  onlyColumn: boolean;
  pending: boolean;
  onCancel: () => void;
  onConfirm: (action: TaskAction) => void;
}) {
  const [action, setAction] = useState<TaskAction>('move');
  const count = column?.tasks.length ?? 0;
  const cancel = () => {
    setAction('move');
    onCancel();
  };
  let description;
  if (!column) description = null;
  else if (onlyColumn)
    description = (
      <span className="grid gap-2">
        <span>Esta es la única columna del tablero.</span>
        <span>
          Se eliminarán la columna "{column.title}" y todas sus {count} tareas.
        </span>
        <span>Esta acción no se puede deshacer.</span>
      </span>
    );
  else if (count > 0)
    description = (
      <span className="grid gap-2">
        <span>
          La columna "{column.title}" contiene {count} tarea{count === 1 ? '' : 's'}.
        </span>
        <span className="font-medium text-slate-700 dark:text-slate-200">¿Qué deseas hacer con las tareas?</span>
        {(
          [
            ['move', 'Mover las tareas a la primera columna disponible'],
            ['delete', 'Eliminar las tareas junto con la columna'],
          ] as const
        ).map(([value, label]) => (
          <label key={value} className="flex items-center gap-2">
            <input type="radio" name="task-action" checked={action === value} onChange={() => setAction(value)} />
            {label}
          </label>
        ))}
        <span>Esta acción no se puede deshacer.</span>
      </span>
    );
  else description = <span>Se eliminará la columna "{column.title}". Esta acción no se puede deshacer.</span>;
  return (
    <ConfirmDialog
      open={column !== null}
      onOpenChange={(open) => !open && !pending && cancel()}
      title="¿Estás seguro?"
      description={description}
      confirmText={pending ? 'Eliminando...' : 'Eliminar'}
      confirmVariant="destructive"
      loading={pending}
      onConfirm={() => onConfirm(onlyColumn ? 'delete' : action)}
    />
  );
}
