// "Agregar nueva tarea" and "Editar tarea": title, description, priority and
// the employees assigned, the signed-in user through "Asignar a mí".

import { ChevronDown, X } from 'lucide-react';
import { useEffect, useMemo, useState } from 'react';
import { Button, LoadingButton } from '@/ui/button';
import { DialogFooter, Modal } from '@/ui/dialogs';
import { Checkbox, SelectField, Textarea } from '@/ui/fields';
import { InputField, RequiredMark } from '@/ui/input';
import type { Employee } from '@/services/people/employees';
import { byOrder, priorities, priorityLabels, type Assignee, type Board, type Priority, type Task } from '../logic/board-types';
import { formPriority, fullName, type TaskFormValues } from '../logic/task-form';

export type TaskDialogState = { mode: 'new'; columnId?: string } | { mode: 'edit'; task: Task } | null;

const employeeAssignee = (employee: Employee): Assignee => ({
  employeeId: employee.id,
  name: fullName(employee.name, employee.lastName),
  avatar: employee.avatar ?? null,
  email: employee.email ?? null,
});

export function TaskDialog({
  state,
  board,
  employees,
  me,
  pending,
  onClose,
  onSubmit,
}: {
  state: TaskDialogState;
  board: Board;
  employees: Employee[];
  me: Assignee | undefined;
  pending: boolean;
  onClose: () => void;
  onSubmit: (values: TaskFormValues & { columnId: string }) => void;
}) {
  const columns = byOrder(board.columns);
  const [title, setTitle] = useState('');
  const [description, setDescription] = useState('');
  const [priority, setPriority] = useState<Priority>('medium');
  const [columnId, setColumnId] = useState('');
  const [assignMe, setAssignMe] = useState(false);
  const [chosen, setChosen] = useState<Assignee[]>([]);
  const [listOpen, setListOpen] = useState(false);
  const [search, setSearch] = useState('');
  const [problem, setProblem] = useState<string | null>(null);

  // Each opening starts from the stored task, or from an empty form.
  useEffect(() => {
    if (!state) return;
    setProblem(null);
    setSearch('');
    setListOpen(false);
    if (state.mode === 'edit') {
      const { task } = state;
      setTitle(task.title);
      setDescription(task.description ?? '');
      setPriority(formPriority(task.priority));
      setColumnId(task.columnId);
      setAssignMe(Boolean(me && task.task_assignees.some((entry) => entry.employeeId === me.employeeId)));
      setChosen(task.task_assignees.filter((entry) => entry.employeeId !== me?.employeeId));
    } else {
      setTitle('');
      setDescription('');
      setPriority('medium');
      setColumnId(state.columnId ?? columns[0]?.id ?? '');
      setAssignMe(false);
      setChosen([]);
    }
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [state]);

  // The user is offered through "Asignar a mí", not a second time in the list.
  const others = employees.filter((employee) => employee.id !== me?.employeeId && employee.userId !== me?.employeeId);
  const found = useMemo(() => {
    const text = search.trim().toLowerCase();
    return others.filter((employee) => !text || [employee.name, employee.lastName, employee.email].some((field) => (field ?? '').toLowerCase().includes(text)));
  }, [others, search]);
  const isChosen = (id: string) => chosen.some((entry) => entry.employeeId === id);
  const toggle = (employee: Employee) =>
    setChosen((current) => (isChosen(employee.id) ? current.filter((entry) => entry.employeeId !== employee.id) : [...current, employeeAssignee(employee)]));
  const assignees = [...(assignMe && me ? [me] : []), ...chosen];
  const fixedColumn = state?.mode === 'new' && state.columnId ? columns.find((column) => column.id === state.columnId) : undefined;
  const isEdit = state?.mode === 'edit';

  const submit = () => {
    if (!title.trim()) return setProblem('El título de la tarea es requerido');
    if (!columnId) return setProblem('Selecciona una columna');
    if (assignees.length === 0) return setProblem('Debes asignar al menos un empleado a la tarea');
    onSubmit({ title, description, priority, assignees, columnId });
  };

  return (
    <Modal open={state !== null} onOpenChange={(open) => !open && !pending && onClose()} title={isEdit ? 'Editar tarea' : 'Agregar nueva tarea'}>
      <form
        className="grid w-[30rem] max-w-full gap-4"
        onSubmit={(event) => {
          event.preventDefault();
          submit();
        }}
      >
        {!isEdit &&
          (fixedColumn ? (
            <p className="flex items-center gap-2 text-sm">
              <span className="h-2.5 w-2.5 rounded-full" style={{ backgroundColor: fixedColumn.color }} />
              {fixedColumn.title}
            </p>
          ) : (
            <SelectField label="Columna" placeholder="Selecciona una columna" value={columnId} onChange={setColumnId} options={columns.map((column) => ({ value: column.id, label: column.title }))} />
          ))}
        <label className="grid gap-1 text-sm font-medium">
          <span>
            Título de la tarea
            <RequiredMark />
          </span>
          <InputField autoFocus maxLength={200} value={title} placeholder="Ej: Implementar nueva funcionalidad" onChange={(event) => setTitle(event.target.value)} />
        </label>
        <label className="grid gap-1 text-sm font-medium">
          Descripción (opcional)
          <Textarea maxLength={1000} value={description} placeholder="Describe los detalles de la tarea..." onChange={(event) => setDescription(event.target.value)} />
        </label>
        <SelectField label="Prioridad" value={priority} onChange={(value) => setPriority(value as Priority)} options={priorities.map((value) => ({ value, label: priorityLabels[value] }))} />
        <div className="grid gap-2 text-sm">
          <span className="font-medium">
            Asignar a
            <RequiredMark />
          </span>
          {me && (
            <label className="flex items-center gap-2">
              <Checkbox checked={assignMe} onCheckedChange={(value) => setAssignMe(value === true)} aria-label="Asignar a mí" />
              Asignar a mí ({me.name})
            </label>
          )}
          {chosen.length > 0 && (
            <div className="flex flex-wrap gap-1">
              {chosen.map((entry) => (
                <span key={entry.employeeId} className="inline-flex items-center gap-1 rounded-full bg-slate-100 px-2 py-0.5 text-xs dark:bg-slate-800">
                  {entry.name}
                  <button type="button" aria-label={`Quitar a ${entry.name}`} onClick={() => setChosen(chosen.filter((item) => item.employeeId !== entry.employeeId))}>
                    <X className="h-3 w-3" />
                  </button>
                </span>
              ))}
            </div>
          )}
          <button type="button" onClick={() => setListOpen(!listOpen)} className="flex h-9 items-center justify-between rounded-md border border-slate-300 px-3 text-left dark:border-slate-700">
            <span className={chosen.length ? '' : 'text-slate-400'}>
              {chosen.length === 0 ? 'Seleccionar empleados...' : `${chosen.length} ${chosen.length === 1 ? 'empleado seleccionado' : 'empleados seleccionados'}`}
            </span>
            <ChevronDown className="h-4 w-4 text-slate-400" />
          </button>
          {listOpen && (
            <div className="grid gap-1 rounded-md border border-slate-200 p-2 dark:border-slate-700">
              <InputField value={search} placeholder="Buscar empleado..." onChange={(event) => setSearch(event.target.value)} />
              <div className="max-h-40 overflow-y-auto">
                {found.length === 0 ? (
                  <p className="px-2 py-1.5 text-slate-500">No se encontraron empleados.</p>
                ) : (
                  found.map((employee) => (
                    <label key={employee.id} className="flex cursor-pointer items-center gap-2 rounded px-2 py-1.5 hover:bg-slate-50 dark:hover:bg-slate-800">
                      <Checkbox checked={isChosen(employee.id)} onCheckedChange={() => toggle(employee)} />
                      <span className="flex-1">{fullName(employee.name, employee.lastName)}</span>
                      <span className="text-xs text-slate-400">{employee.email}</span>
                    </label>
                  ))
                )}
              </div>
            </div>
          )}
        </div>
        {problem && <p className="rounded-md bg-red-50 px-2 py-1 text-xs text-red-700">{problem}</p>}
        <DialogFooter>
          <Button variant="outline" disabled={pending} onClick={onClose}>
            Cancelar
          </Button>
          <LoadingButton type="submit" loading={pending} data-testid="task-submit">
            {isEdit ? 'Guardar cambios' : 'Crear tarea'}
          </LoadingButton>
        </DialogFooter>
      </form>
    </Modal>
  );
}
