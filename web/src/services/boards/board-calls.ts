// The core service's board calls under "/boards": boards, their columns and
// tasks. Ids are encoded into the path; an `isFailure` answer is a failure.

import { corePaths, coreApiClient, unlessFailure } from '@/services/core-api-client';

const path = (...segments: string[]) => [corePaths.boards, ...segments.map(encodeURIComponent)].join('/');
const send = async <T>(request: Promise<{ data: T }>) => unlessFailure((await request).data);

export const boardCalls = {
  createBoard: <T>(body: object) => send(coreApiClient.post<T>(corePaths.boards, body)),
  updateBoard: (id: string, body: object) => send(coreApiClient.put(path(id), body)),
  deleteBoard: (id: string) => send(coreApiClient.delete(path(id))),
  createColumn: (body: object) => send(coreApiClient.post(path('columns'), body)),
  updateColumn: (columnId: string, body: object) => send(coreApiClient.put(path('columns', columnId), body)),
  moveColumn: (columnId: string, body: object) => send(coreApiClient.patch(`${path('columns', columnId)}/move`, body)),
  deleteColumn: (columnId: string, taskAction: string) => send(coreApiClient.delete(`${path('columns', columnId)}?taskAction=${taskAction}`)),
  createTask: (body: object) => send(coreApiClient.post(path('tasks'), body)),
  updateTask: (taskId: string, body: object) => send(coreApiClient.put(path('tasks', taskId), body)),
  moveTask: (taskId: string, body: object) => send(coreApiClient.patch(`${path('tasks', taskId)}/move`, body)),
  deleteTask: (taskId: string) => send(coreApiClient.delete(path('tasks', taskId))),
};
