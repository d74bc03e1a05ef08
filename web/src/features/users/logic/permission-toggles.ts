// The permission controls of the user forms: "Seleccionar todos los permisos",
// one module's checkbox (all three rights or none) and each right on its own.
// Every function answers a new list and leaves the given one as it was.

import type { PermissionModule } from '@/app/destinations/permission-modules';

export type Right = 'r' | 'w' | 'd';

export const allRights: readonly Right[] = ['r', 'w', 'd'];

/** The three right controls of a module row, in display order. */
export const rightControls: ReadonlyArray<{ right: Right; label: string }> = [
  { right: 'r', label: 'Visualizar' },
  { right: 'w', label: 'Modificar' },
  { right: 'd', label: 'Eliminar' },
];

export const holdsAll = (module: PermissionModule) => allRights.every((right) => module.permissions.includes(right));

export const everyModuleFull = (modules: readonly PermissionModule[]) => modules.length > 0 && modules.every(holdsAll);

export function selectAll(modules: readonly PermissionModule[], checked: boolean): PermissionModule[] {
  return modules.map((module) => ({ ...module, permissions: checked ? [...allRights] : [] }));
}

export function toggleModule(modules: readonly PermissionModule[], path: string, checked: boolean): PermissionModule[] {
  return modules.map((module) => (module.path === path ? { ...module, permissions: checked ? [...allRights] : [] } : module));
}

export function toggleRight(modules: readonly PermissionModule[], path: string, right: Right, checked: boolean): PermissionModule[] {
  return modules.map((module) => {
    if (module.path !== path) return module;
    const others = module.permissions.filter((held) => held !== right);
    return { ...module, permissions: checked ? [...others, right] : others };
  });
}
