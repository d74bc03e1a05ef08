// The create and edit pages' stores. The edited record carries the user's
// module list and its bookable resource's commission and attributes; the
// password is never kept here.

import type { PermissionModule } from '@/app/destinations/permission-modules';
import { createEditStore } from '@/lib/stores/create-edit-store';
import type { Employee } from '@/services/people/employees';

export type EditedUser = {
  employee: Employee;
  paths: PermissionModule[];
  riCommission: number | null;
  customAtribute: Record<string, string>;
};

export const addUserStore = createEditStore<never>();
export const editUserStore = createEditStore<EditedUser>();
