// Task boards: the GraphQL table board_boards (columns and tasks nested, as
// the page reads them) and the core service's "/boards" calls.

import { randomUUID } from 'node:crypto';
import { coreFailure } from './handler-kit.mjs';
import { passOn } from './http-util.mjs';

const priorities = new Set(['low', 'medium', 'high']);
const statuses = new Set(['todo', 'in_progress', 'review', 'done']);

const daysFromNow = (days) => new Date(Date.now() + days * 86400000).toISOString();

/** A demo board of "Almacén Don Pepe" with three columns and a few tasks, dated around today. */
export function seedBoards() {
  const at = () => daysFromNow(-2);
  const boardId = 'brd-reposicion';
  const businessId = 'biz-almacen';
  const person = (employeeId, name, email) => ({ employeeId, name, avatar: null, email, assignedAt: at(5), assignedBy: 'usr-owner' });
  const laura = person('usr-owner', 'Laura Giménez', 'demo@quor.com.ar');
  const pablo = person('emp-pablo', 'Pablo Ríos', 'empleado@quor.com.ar');
  const task = (id, columnId, order, title, fields = {}) => ({
    id,
    boardId,
    businessId,
    columnId,
    createdAt: at(5),
    createdBy: 'usr-owner',
    dateRangeEnd: null,
    dateRangeStart: null,
    description: null,
    order,
    priority: 'medium',
    status: 'todo',
    title,
    updatedAt: at(5),
    updatedBy: 'usr-owner',
    ...fields,
    task_assignees: (fields.task_assignees ?? [laura]).map((entry) => ({ ...entry, taskId: id })),
  });
  const column = (id, order, title, color, tasks) => ({ boardId, color, createdAt: at(5), id, order, title, updatedAt: at(5), tasks });
  return [
    {
      businessId,
      createdAt: at(5),
      createdBy: 'usr-owner',
      description: 'Pedidos a proveedores y control de góndolas de los locales.',
      id: boardId,
      title: 'Reposición de mercadería',
      updatedAt: at(5),
      updatedBy: 'usr-owner',
      columns: [
        column('col-pendiente', 0, 'Por hacer', '#3b82f6', [
          task('tsk-yerba', 'col-pendiente', 0, 'Pedir yerba a Distribuidora Norte', { priority: 'high', description: 'Quedan 12 paquetes en Local Centro.', dateRangeStart: daysFromNow(-1), dateRangeEnd: daysFromNow(4) }),
          task('tsk-gondola', 'col-pendiente', 1, 'Ordenar góndola de lácteos', { priority: 'low', task_assignees: [pablo] }),
        ]),
        column('col-curso', 1, 'En progreso', '#f59e0b', [
          task('tsk-precios', 'col-curso', 0, 'Actualizar precios de almacén', { status: 'in_progress', description: 'Aplicar la lista nueva del proveedor.', task_assignees: [laura, pablo] }),
        ]),
        column('col-hecho', 2, 'Hecho', '#22c55e', [
          task('tsk-inventario', 'col-hecho', 0, 'Contar stock de Local Palermo', { status: 'done', priority: 'high' }),
        ]),
      ],
    },
  ];
}

const byOrder = (items) => [...items].sort((a, b) => a.order - b.order);
const renumber = (items) => items.forEach((item, order) => Object.assign(item, { order }));
const text = (value) => (typeof value === 'string' ? value.trim() : '');

export function addBoardRoutes(route, { data, readJson, sendJson }) {
  const core = '/zelv-core/api/v1/boards';
  const boards = () => data().tables.board_boards;
  const now = () => new Date().toISOString();
  const boardOf = (session, id) => boards().find((board) => board.id === id && board.businessId === session.businessId);
  function columnOf(session, id) {
    for (const board of boards().filter((entry) => entry.businessId === session.businessId)) {
      const column = board.columns.find((entry) => entry.id === id);
      if (column) return { board, column };
    }
    return undefined;
  }
  function taskOf(session, id) {
    for (const board of boards().filter((entry) => entry.businessId === session.businessId)) {
      for (const column of board.columns) {
        const task = column.tasks.find((entry) => entry.id === id);
        if (task) return { board, column, task };
      }
    }
    return undefined;
  }
  const assigneesOf = (list, taskId, session) =>
    (Array.isArray(list) ? list : [])
      .filter((entry) => entry && typeof entry.employeeId === 'string')
      .map((entry) => ({ employeeId: entry.employeeId, name: text(entry.name), avatar: entry.avatar ?? null, email: entry.email ?? null, assignedAt: now(), assignedBy: session.accountId, taskId }));

  /** The session, and the request's body when it is checked to be an object. */
  async function start(ctx, session) {
    const body = ['POST', 'PUT', 'PATCH'].includes(ctx.request.method) ? await readJson(ctx.request) : {};
    return { session, body: body && typeof body === 'object' ? body : {} };
  }

  // "columns" and "tasks" name the lists under the boards, never a board.
  const notABoard = (ctx) => ['columns', 'tasks'].includes(ctx.params.id);

  route('POST', core, async (ctx, session) => {
    const { body } = await start(ctx, session);
    if (!text(body.title) || text(body.title).length > 100) return coreFailure(ctx, 400, 'title is required (at most 100 characters)', 'INVALID_INPUT');
    const board = { businessId: session.businessId, createdAt: now(), createdBy: session.accountId, description: text(body.description) || null, id: `brd-${randomUUID()}`, title: text(body.title), updatedAt: now(), updatedBy: session.accountId, columns: [] };
    boards().push(board);
    sendJson(ctx.response, 201, board, ctx.cors);
  });

  route('PUT', `${core}/:id`, async (ctx, session) => {
    if (notABoard(ctx)) return passOn;
    const { body } = await start(ctx, session);
    const board = boardOf(session, ctx.params.id);
    if (!board) return coreFailure(ctx, 404, 'Board not found', 'ITEM_NOT_FOUND');
    if (!text(body.title)) return coreFailure(ctx, 400, 'title is required', 'REQUIRED_FIELD');
    Object.assign(board, { title: text(body.title), description: text(body.description) || null, updatedAt: now(), updatedBy: session.accountId });
    sendJson(ctx.response, 200, board, ctx.cors);
  });

  route('DELETE', `${core}/:id`, async (ctx, session) => {
    if (notABoard(ctx)) return passOn;
        const board = boardOf(session, ctx.params.id);
    if (!board) return coreFailure(ctx, 404, 'Board not found', 'ITEM_NOT_FOUND');
    boards().splice(boards().indexOf(board), 1);
    sendJson(ctx.response, 200, { id: board.id }, ctx.cors);
  });

  route('POST', `${core}/columns`, async (ctx, session) => {
    const { body } = await start(ctx, session);
    const board = boardOf(session, body.boardId);
    if (!board) return coreFailure(ctx, 404, 'Board not found', 'ITEM_NOT_FOUND');
    if (!text(body.title) || text(body.title).length > 50) return coreFailure(ctx, 400, 'title is required (at most 50 characters)', 'INVALID_INPUT');
    const column = { boardId: board.id, color: text(body.color) || '#3b82f6', createdAt: now(), id: `col-${randomUUID()}`, order: board.columns.length, title: text(body.title), updatedAt: now(), tasks: [] };
    board.columns.push(column);
    sendJson(ctx.response, 201, column, ctx.cors);
  });

  route('PUT', `${core}/columns/:id`, async (ctx, session) => {
    const { body } = await start(ctx, session);
    const found = columnOf(session, ctx.params.id);
    if (!found) return coreFailure(ctx, 404, 'Column not found', 'ITEM_NOT_FOUND');
    if (!text(body.title)) return coreFailure(ctx, 400, 'title is required', 'REQUIRED_FIELD');
    Object.assign(found.column, { title: text(body.title), color: text(body.color) || found.column.color, updatedAt: now() });
    sendJson(ctx.response, 200, found.column, ctx.cors);
  });

  route('PATCH', `${core}/columns/:id/move`, async (ctx, session) => {
    const { body } = await start(ctx, session);
    const found = columnOf(session, ctx.params.id);
    if (!found || found.board.id !== body.boardId) return coreFailure(ctx, 404, 'Column not found', 'ITEM_NOT_FOUND');
    if (!Number.isInteger(body.newPosition) || body.newPosition < 0) return coreFailure(ctx, 400, 'newPosition must be a position', 'INVALID_INPUT');
    const columns = byOrder(found.board.columns).filter((column) => column !== found.column);
    columns.splice(Math.min(body.newPosition, columns.length), 0, found.column);
    renumber(columns);
    found.board.columns = columns;
    sendJson(ctx.response, 200, found.column, ctx.cors);
  });

  // taskAction "move" sends the tasks to the end of the first remaining column;
  // the only column of a board takes its tasks with it.
  route('DELETE', `${core}/columns/:id`, async (ctx, session) => {
        const found = columnOf(session, ctx.params.id);
    if (!found) return coreFailure(ctx, 404, 'Column not found', 'ITEM_NOT_FOUND');
    const action = ctx.url.searchParams.get('taskAction');
    if (action !== 'move' && action !== 'delete') return coreFailure(ctx, 400, 'taskAction must be move or delete', 'INVALID_INPUT');
    const remaining = byOrder(found.board.columns.filter((column) => column !== found.column));
    if (action === 'move' && remaining.length > 0) {
      const [first] = remaining;
      const moved = byOrder(found.column.tasks).map((task) => ({ ...task, columnId: first.id }));
      first.tasks = [...byOrder(first.tasks), ...moved];
      renumber(first.tasks);
    }
    renumber(remaining);
    found.board.columns = remaining;
    sendJson(ctx.response, 200, { id: found.column.id }, ctx.cors);
  });

  route('POST', `${core}/tasks`, async (ctx, session) => {
    const { body } = await start(ctx, session);
    const board = boardOf(session, body.boardId);
    const column = board?.columns.find((entry) => entry.id === body.columnId);
    if (!column) return coreFailure(ctx, 404, 'Column not found', 'ITEM_NOT_FOUND');
    if (!text(body.title) || text(body.title).length > 200) return coreFailure(ctx, 400, 'title is required (at most 200 characters)', 'INVALID_INPUT');
    const priority = body.priority ?? 'medium';
    if (!priorities.has(priority)) return coreFailure(ctx, 400, 'priority must be low, medium or high', 'INVALID_INPUT');
    const id = `tsk-${randomUUID()}`;
    const task = {
      id,
      boardId: board.id,
      businessId: session.businessId,
      columnId: column.id,
      createdAt: now(),
      createdBy: session.accountId,
      dateRangeEnd: body.dateRange?.end ?? null,
      dateRangeStart: body.dateRange?.start ?? null,
      description: text(body.description) || null,
      order: column.tasks.length,
      priority,
      status: 'todo',
      title: text(body.title),
      updatedAt: now(),
      updatedBy: session.accountId,
      task_assignees: assigneesOf(body.assignees, id, session),
    };
    column.tasks.push(task);
    sendJson(ctx.response, 201, task, ctx.cors);
  });

  route('PUT', `${core}/tasks/:id`, async (ctx, session) => {
    const { body } = await start(ctx, session);
    const found = taskOf(session, ctx.params.id);
    if (!found) return coreFailure(ctx, 404, 'Task not found', 'ITEM_NOT_FOUND');
    if (body.priority !== undefined && !priorities.has(body.priority)) return coreFailure(ctx, 400, 'priority must be low, medium or high', 'INVALID_INPUT');
    if (body.title !== undefined && !text(body.title)) return coreFailure(ctx, 400, 'title is required', 'REQUIRED_FIELD');
    const { task } = found;
    if (body.title !== undefined) task.title = text(body.title);
    if (body.title !== undefined) task.description = text(body.description) || null;
    if (body.priority !== undefined) task.priority = body.priority;
    if (body.assignees !== undefined) task.task_assignees = assigneesOf(body.assignees, task.id, session);
    Object.assign(task, { updatedAt: now(), updatedBy: session.accountId });
    sendJson(ctx.response, 200, task, ctx.cors);
  });

  route('PATCH', `${core}/tasks/:id/move`, async (ctx, session) => {
    const { body } = await start(ctx, session);
    const found = taskOf(session, ctx.params.id);
    const target = found?.board.columns.find((column) => column.id === body.toColumnId);
    if (!found || !target) return coreFailure(ctx, 404, 'Task or column not found', 'ITEM_NOT_FOUND');
    if (!Number.isInteger(body.position) || body.position < 0) return coreFailure(ctx, 400, 'position must be a position', 'INVALID_INPUT');
    if (!statuses.has(body.newStatus)) return coreFailure(ctx, 400, 'newStatus must be todo, in_progress, review or done', 'INVALID_INPUT');
    found.column.tasks = found.column.tasks.filter((task) => task !== found.task);
    renumber(byOrder(found.column.tasks));
    const tasks = byOrder(target.tasks.filter((task) => task !== found.task));
    Object.assign(found.task, { columnId: target.id, status: body.newStatus, updatedAt: now(), updatedBy: session.accountId });
    tasks.splice(Math.min(body.position, tasks.length), 0, found.task);
    renumber(tasks);
    target.tasks = tasks;
    sendJson(ctx.response, 200, found.task, ctx.cors);
  });

  route('DELETE', `${core}/tasks/:id`, async (ctx, session) => {
        const found = taskOf(session, ctx.params.id);
    if (!found) return coreFailure(ctx, 404, 'Task not found', 'ITEM_NOT_FOUND');
    found.column.tasks = found.column.tasks.filter((task) => task !== found.task);
    renumber(byOrder(found.column.tasks));
    sendJson(ctx.response, 200, { id: found.task.id }, ctx.cors);
  });
}
