// The core service's user calls. Bodies are built at the moment of sending and
// passed straight on: a typed password lives only in the form and in the one
// request that carries it (never in a store, the query cache or a log).

import { coreApiClient, unlessFailure } from '@/services/core-api-client';

export const userPaths = {
  signup: '/auth/local/signup',
  update: (userId: string) => `/auth/update/${encodeURIComponent(userId)}`,
  switchEmployee: (employeeId: string) => `/people/employees/${encodeURIComponent(employeeId)}`,
};

/** `body` as features/users/logic/user-bodies.ts builds it. */
export async function createUser(body: object): Promise<void> {
  unlessFailure((await coreApiClient.post(userPaths.signup, body)).data);
}

export async function updateUser(userId: string, body: object): Promise<void> {
  unlessFailure((await coreApiClient.put(userPaths.update(userId), body)).data);
}

/** The service flips the employee's active state; no body. */
export async function switchEmployee(employeeId: string): Promise<void> {
  unlessFailure((await coreApiClient.put(userPaths.switchEmployee(employeeId))).data);
}
