// "Permisos": select all, then one row per module with its own checkbox (all
// three rights or none) and "Visualizar", "Modificar", "Eliminar".

import { memo } from 'react';
import type { PermissionModule } from '@/app/destinations/permission-modules';
import { Checkbox } from '@/ui/fields';
import { everyModuleFull, holdsAll, rightControls, selectAll, toggleModule, toggleRight } from '../logic/permission-toggles';

const boxId = (path: string, suffix: string) => `perm-${path.replaceAll('/', '_')}-${suffix}`;

function CheckLabel({ id, checked, onChange, children, strong = false }: { id: string; checked: boolean; onChange: (checked: boolean) => void; children: string; strong?: boolean }) {
  return (
    <div className="flex items-center gap-2">
      <Checkbox id={id} checked={checked} onCheckedChange={(state) => onChange(state === true)} />
      <label htmlFor={id} className={strong ? 'text-sm font-medium text-slate-800 dark:text-slate-200' : 'text-sm text-slate-600 dark:text-slate-400'}>
        {children}
      </label>
    </div>
  );
}

// Memoised: the form re-renders on every key typed elsewhere, and 34 rows of
// four check boxes need not follow it.
export const PermissionsEditor = memo(function PermissionsEditor({ modules, onChange }: { modules: PermissionModule[]; onChange: (modules: PermissionModule[]) => void }) {
  return (
    <div className="grid gap-3">
      <CheckLabel id="perm-all" checked={everyModuleFull(modules)} onChange={(checked) => onChange(selectAll(modules, checked))} strong>
        Seleccionar todos los permisos
      </CheckLabel>
      <ul className="grid gap-x-6 gap-y-2 md:grid-cols-2" aria-label="Módulos">
        {modules.map((module) => (
          <li key={module.path} className="grid gap-1.5 rounded-md border border-slate-200 p-2.5 dark:border-slate-800" data-testid="permission-module">
            <CheckLabel id={boxId(module.path, 'all')} checked={holdsAll(module)} onChange={(checked) => onChange(toggleModule(modules, module.path, checked))} strong>
              {module.alias}
            </CheckLabel>
            <div className="flex flex-wrap gap-4 pl-6" role="group" aria-label={`Permisos de ${module.alias}`}>
              {rightControls.map(({ right, label }) => (
                <CheckLabel
                  key={right}
                  id={boxId(module.path, right)}
                  checked={module.permissions.includes(right)}
                  onChange={(checked) => onChange(toggleRight(modules, module.path, right, checked))}
                >
                  {label}
                </CheckLabel>
              ))}
            </div>
          </li>
        ))}
      </ul>
    </div>
  );
});
