import { boardFormProblem } from './board-form';
import { createdDayText, isOverdue } from './board-dates';
import { columnDeleteAction, deleteColumnInBoard, moveColumnInBoard, moveTaskInBoard } from './board-edits';
import type { Board, Column, Task } from './board-types';
import { rgbaToStoredHex, rgbaText, storedHexToRgba, toStoredHex } from './column-color';
import { columnDropPosition, taskDropTarget } from './drop-target';
import { statusFromColumnTitle } from './task-status';
import { checkedPriority, taskUpdateBody, temporaryTaskId } from './task-form';

const task = (id: string, columnId: string, order: number, extra: Partial<Task> = {}): Task => ({
  id,
  boardId: 'b',
  columnId,
  order,
  title: id,
  description: '',
  priority: 'medium',
  status: 'todo',
  task_assignees: [{ employeeId: 'e1', name: 'Ana Paz' }],
  ...extra,
});
const column = (id: string, order: number, tasks: Task[]): Column => ({ id, boardId: 'b', color: '#3b82f6', order, title: id, tasks });
// Tasks out of order on purpose: positions follow `order`, not the list.
const board: Board = {
  id: 'b',
  businessId: 'biz',
  createdAt: '2025-03-01',
  title: 'Obra',
  columns: [column('todo', 0, [task('t2', 'todo', 1), task('t1', 'todo', 0)]), column('doing', 1, [task('t3', 'doing', 0)]), column('done', 2, [])],
};
const ids = (b: Board, columnId: string) => [...b.columns.find((c) => c.id === columnId)!.tasks].sort((x, y) => x.order - y.order).map((t) => t.id);

describe('task status from the column title', () => {
  it.each([
    ['En Progreso', 'in_progress'],
    ['Revisión final', 'review'],
    ['Hecho ✔', 'done'],
    ['Backlog', 'todo'],
    ['Code review', 'review'],
  ])('%s → %s', (title, status) => expect(statusFromColumnTitle(title)).toBe(status));
});

describe('column colours', () => {
  it('stores 50 % opacity with the alpha byte 80 and an opaque colour without one', () => {
    expect(toStoredHex({ r: 59, g: 130, b: 246, a: 0.5 })).toBe('#3b82f680');
    expect(rgbaToStoredHex('rgba(59, 130, 246, 1)')).toBe('#3b82f6');
  });

  it.each([
    ['#3b82f6', { r: 59, g: 130, b: 246, a: 1 }],
    ['#3b82f680', { r: 59, g: 130, b: 246, a: 128 / 255 }],
    ['blue', { r: 0, g: 0, b: 0, a: 1 }],
    ['#3b82f', { r: 0, g: 0, b: 0, a: 1 }],
    [null, { r: 0, g: 0, b: 0, a: 1 }],
  ])('reads %s back', (stored, rgba) => expect(storedHexToRgba(stored)).toEqual(rgba));

  it('round-trips a see-through colour through the picker text', () => {
    expect(rgbaToStoredHex(rgbaText(storedHexToRgba('#ef444480')))).toBe('#ef444480');
  });
});

describe('where a dragged task lands', () => {
  it.each([
    ['its own column: the end', { kind: 'column', id: 'todo' }, null, { columnId: 'todo', position: 2 }],
    ['another column: the end, filters ignored', { kind: 'column', id: 'doing' }, null, { columnId: 'doing', position: 1 }],
    ["a task: that task's index", { kind: 'task', id: 't2' }, null, { columnId: 'todo', position: 1 }],
    ['nothing: the last item passed over', null, { kind: 'task', id: 't3' }, { columnId: 'doing', position: 0 }],
    ['the card itself: the last item passed over', { kind: 'task', id: 't1' }, { kind: 'column', id: 'done' }, { columnId: 'done', position: 0 }],
    ['nothing, having passed over nothing', null, null, null],
  ] as const)('on %s', (_name, over, lastOver, target) => {
    expect(taskDropTarget(board, 't1', over, lastOver)).toEqual(target);
  });

  it('moves the cached task and numbers the target again; a drop on its own column puts it last', () => {
    const moved = moveTaskInBoard(board, { taskId: 't1', toColumnId: 'doing', position: 0, newStatus: 'in_progress' });
    expect(ids(moved, 'doing')).toEqual(['t1', 't3']);
    expect(moved.columns[1].tasks.map((t) => [t.order, t.columnId, t.status])).toEqual([
      [0, 'doing', 'in_progress'],
      [1, 'doing', 'todo'],
    ]);
    expect(ids(moved, 'todo')).toEqual(['t2']);
    expect(ids(moveTaskInBoard(board, { taskId: 't1', toColumnId: 'todo', position: 2, newStatus: 'todo' }), 'todo')).toEqual(['t2', 't1']);
    expect(ids(board, 'todo')).toEqual(['t1', 't2']);
  });

  it('moves a column to the index of the one dropped on', () => {
    expect(columnDropPosition(board, 'todo', 'done')).toBe(2);
    expect(columnDropPosition(board, 'todo', 'todo')).toBeNull();
    expect(moveColumnInBoard(board, 'todo', 2).columns.map((c) => [c.id, c.order])).toEqual([
      ['doing', 0],
      ['done', 1],
      ['todo', 2],
    ]);
  });
});

describe('deleting a column', () => {
  const only: Board = { ...board, columns: [board.columns[0]] };

  it('deletes the tasks of the only column even with move chosen', () => {
    expect(columnDeleteAction(only, 'todo', 'move')).toBe('delete');
    expect(deleteColumnInBoard(only, 'todo', 'move').columns).toEqual([]);
  });

  it("with move, the column's tasks join the end of the first remaining one", () => {
    const left = deleteColumnInBoard(board, 'todo', 'move');
    expect(left.columns.map((c) => c.id)).toEqual(['doing', 'done']);
    expect(ids(left, 'doing')).toEqual(['t3', 't1', 't2']);
    expect(left.columns[0].tasks.every((t) => t.columnId === 'doing')).toBe(true);
    expect(deleteColumnInBoard(board, 'doing', 'delete').columns.flatMap((c) => c.tasks.map((t) => t.id))).toEqual(['t2', 't1']);
  });
});

describe('the board form', () => {
  it.each([
    [{ title: 'a'.repeat(101), description: '' }, 'El título no puede tener más de 100 caracteres'],
    [{ title: '   ', description: '' }, 'El título del tablero es requerido'],
    [{ title: 'Obra', description: 'x'.repeat(501) }, 'La descripción no puede tener más de 500 caracteres'],
    [{ title: ` ${'a'.repeat(100)} `, description: 'x'.repeat(500) }, null],
  ])('%j → %s', (values, problem) => expect(boardFormProblem(values)).toBe(problem));
});

describe('task edits', () => {
  const stored = task('t1', 'todo', 0, { title: 'Pintar', description: 'Frente', priority: 'high' });
  const same = { title: ' Pintar ', description: 'Frente', priority: 'high' as const, assignees: [{ employeeId: 'e1', name: 'Ana Paz' }] };

  it('sends nothing when nothing changed, and the update when only the assignees did', () => {
    expect(taskUpdateBody(stored, same)).toBeNull();
    expect(taskUpdateBody(stored, { ...same, assignees: [{ employeeId: 'e2', name: 'Luis Gil', email: 'l@x.com' }] })).toEqual({
      title: 'Pintar',
      description: 'Frente',
      priority: 'high',
      assignees: [{ employeeId: 'e2', name: 'Luis Gil', avatar: null, email: 'l@x.com' }],
    });
  });

  it.each([
    [' HIGH ', 'high'],
    ['low', 'low'],
  ])('takes the priority %j as %s', (typed, priority) => expect(checkedPriority(typed)).toBe(priority));

  it('refuses a priority outside the three', () => {
    expect(() => checkedPriority('urgente')).toThrow('Prioridad inválida: urgente. Debe ser: low, medium, o high');
  });

  it('makes temporary task ids of the time and nine base-36 characters', () => {
    expect(temporaryTaskId(1700000000000, () => 0.5)).toBe('temp-1700000000000-iiiiiiiii');
    expect(temporaryTaskId()).toMatch(/^temp-\d+-[0-9a-z]{9}$/);
  });
});

describe('days on boards and tasks', () => {
  const today = new Date(2025, 2, 10, 9, 0);
  it.each([
    [new Date(2025, 2, 10, 8, 0), 'Hoy'],
    [new Date(2025, 2, 9, 23, 0), 'Ayer'],
    [new Date(2025, 2, 7, 12, 0), 'Hace 3 días'],
    [new Date(2025, 2, 1, 12, 0), '01 mar 2025'],
  ])('created %s reads %s', (created, text) => expect(createdDayText(created, today)).toBe(text));

  it('draws a task overdue once its end day is over', () => {
    expect(isOverdue(new Date(2025, 2, 9, 18, 0).toISOString(), today)).toBe(true);
    expect(isOverdue(new Date(2025, 2, 10, 8, 0).toISOString(), today)).toBe(false);
    expect(isOverdue(null, today)).toBe(false);
  });
});
