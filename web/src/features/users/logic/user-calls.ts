// The core service's user calls. Bodies are built at the moment of sending and
// passed straight on: a typed password lives only in the form and in the one
// request that carries it (never in a store, the query cache or a log).

import { coreApiClient, unlessFailure } from '@/services/core-api-client';
import type { signupBody, updateBody } from './user-bodies';

export const userPaths = {
  signup: '/auth/local/signup',
  update: (userId: string) => `/auth/update/${encodeURIComponent(userId)}`,
  switchEmployee: (employeeId: string) => `/people/employees/${encodeURIComponent(employeeId)}`,
};

export async function createUser(body: ReturnType<typeof signupBody>): Promise<void> {
  unlessFailure((await coreApiClient.post(userPaths.signup, body)).data);
}

export async function updateUser(userId: string, body: ReturnType<typeof updateBody>): Promise<void> {
  unlessFailure((await coreApiClient.put(userPaths.update(userId), body)).data);
}

/** The service flips the employee's active state; no body. */
export async function switchEmployee(employeeId: string): Promise<void> {
  unlessFailure((await coreApiClient.put(userPaths.switchEmployee(employeeId))).data);
}
