import assert from 'node:assert/strict';
import { after, before, beforeEach, describe, it } from 'node:test';
import { startBackOffice } from './support.mjs';

const boardsQuery =
  'query getBoards ($businessId: String!) { board_boards(where:{businessId: {_eq: $businessId}}) { id title columns { id order title color tasks { id order status columnId title task_assignees { employeeId name } } } } }';

describe('task boards', () => {
  let office;
  let token;
  const core = (method, path, body) => office.request(method, `/zelv-core/api/v1/boards${path}`, { token, body });
  const board = async (id = 'brd-reposicion') => {
    const answer = await office.request('POST', '/api/hproxy', { token, body: { query: boardsQuery, variables: { businessId: 'biz-almacen' } } });
    return answer.body.data.board_boards.find((entry) => entry.id === id);
  };
  const columnTasks = (read, columnId) => read.columns.find((column) => column.id === columnId).tasks.sort((a, b) => a.order - b.order).map((task) => task.id);
  before(async () => {
    office = await startBackOffice();
    token = (await office.signIn()).accessToken;
  });
  beforeEach(() => office.request('POST', '/__test/reset'));
  after(() => office.close());

  it('reads the demo board with its columns, tasks and assignees nested', async () => {
    const read = await board();
    assert.deepEqual(read.columns.map((column) => column.title), ['Por hacer', 'En progreso', 'Hecho']);
    assert.deepEqual(read.columns[1].tasks[0].task_assignees.map((entry) => entry.name), ['Laura Giménez', 'Pablo Ríos']);
  });

  it('creates a board, a column and a task; moves the task to a position with its new status', async () => {
    const created = await core('POST', '', { title: ' Obra ', description: '' });
    assert.equal(created.status, 201);
    assert.equal(created.body.title, 'Obra');
    const column = (await core('POST', '/columns', { boardId: created.body.id, title: 'Por hacer', color: '#3b82f680' })).body;
    const task = (await core('POST', '/tasks', { boardId: created.body.id, columnId: column.id, title: 'Pintar', priority: 'high', assignees: [{ employeeId: 'usr-owner', name: 'Laura Giménez' }] })).body;
    assert.equal(task.status, 'todo');
    assert.equal((await core('POST', '/tasks', { boardId: created.body.id, columnId: column.id, title: 'x', priority: 'urgente' })).body.errorCode, 'INVALID_INPUT');

    const moved = await core('PATCH', '/tasks/tsk-yerba/move', { toColumnId: 'col-curso', position: 0, newStatus: 'in_progress' });
    assert.equal(moved.status, 200);
    const read = await board();
    assert.deepEqual(columnTasks(read, 'col-curso'), ['tsk-yerba', 'tsk-precios']);
    assert.deepEqual(columnTasks(read, 'col-pendiente'), ['tsk-gondola']);
    assert.equal(read.columns[1].tasks.find((entry) => entry.id === 'tsk-yerba').status, 'in_progress');
  });

  it("deletes a column: move sends its tasks to the first remaining one's end, the only column takes them along", async () => {
    assert.equal((await core('DELETE', '/columns/col-pendiente?taskAction=move')).status, 200);
    const read = await board();
    assert.deepEqual(read.columns.map((column) => [column.id, column.order]), [['col-curso', 0], ['col-hecho', 1]]);
    assert.deepEqual(columnTasks(read, 'col-curso'), ['tsk-precios', 'tsk-yerba', 'tsk-gondola']);

    const lone = (await core('POST', '', { title: 'Sola' })).body;
    const column = (await core('POST', '/columns', { boardId: lone.id, title: 'Única', color: '#000000' })).body;
    await core('POST', '/tasks', { boardId: lone.id, columnId: column.id, title: 'Tarea', assignees: [] });
    await core('DELETE', `/columns/${column.id}?taskAction=move`);
    assert.deepEqual((await board(lone.id)).columns, []);
  });

  it('moves a column, updates and deletes a task, and refuses a sign-in that has not chosen its business yet', async () => {
    await core('PATCH', '/columns/col-hecho/move', { boardId: 'brd-reposicion', newPosition: 0 });
    assert.deepEqual((await board()).columns.sort((a, b) => a.order - b.order).map((column) => column.id), ['col-hecho', 'col-pendiente', 'col-curso']);
    assert.equal((await core('PUT', '/tasks/tsk-yerba', { priority: 'low' })).body.priority, 'low');
    assert.equal((await core('DELETE', '/tasks/tsk-yerba')).status, 200);
    assert.equal((await core('DELETE', '/tasks/tsk-yerba')).status, 404);
    const other = (await office.signIn('socio@quor.com.ar')).tempToken;
    assert.equal((await office.request('DELETE', '/zelv-core/api/v1/boards/brd-reposicion', { token: other })).status, 401);
  });
});
