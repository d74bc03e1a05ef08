// "Filtros:" by assignee and by priority, with removable chips.

import { ChevronDown, X } from 'lucide-react';
import { useState } from 'react';
import { Button } from '@/ui/button';
import { Checkbox } from '@/ui/fields';
import { InputField } from '@/ui/input';
import { Popover, PopoverContent, PopoverTrigger } from '@/ui/popover';
import type { BoardFilters as Filters } from '../logic/board-filters';
import { priorities, priorityLabels, type Assignee } from '../logic/board-types';
import { InitialsAvatar } from './Avatars';
import { holdsText } from '@/lib/format/text';

const toggled = (list: string[], value: string) => (list.includes(value) ? list.filter((item) => item !== value) : [...list, value]);

function FilterButton({ label, count, children }: { label: string; count: number; children: React.ReactNode }) {
  return (
    <Popover>
      <PopoverTrigger asChild>
        <Button variant="outline" size="sm">
          {label}
          {count > 0 && <span className="rounded-full bg-indigo-600 px-1.5 text-[10px] text-white">{count}</span>}
          <ChevronDown className="h-3 w-3" />
        </Button>
      </PopoverTrigger>
      <PopoverContent>{children}</PopoverContent>
    </Popover>
  );
}

export function BoardFilters({ filters, onChange, people }: { filters: Filters; onChange: (filters: Filters) => void; people: Assignee[] }) {
  const [search, setSearch] = useState('');
  const found = people.filter((person) => holdsText(person.name, search));
  const nameOf = (id: string) => people.find((person) => person.employeeId === id)?.name ?? id;
  const chips = [
    ...filters.assignees.map((id) => ({ key: `a-${id}`, label: nameOf(id), remove: () => onChange({ ...filters, assignees: toggled(filters.assignees, id) }) })),
    ...filters.priorities.map((value) => ({
      key: `p-${value}`,
      label: priorityLabels[value as keyof typeof priorityLabels] ?? value,
      remove: () => onChange({ ...filters, priorities: toggled(filters.priorities, value) }),
    })),
  ];
  return (
    <div className="flex flex-wrap items-center gap-2 text-sm">
      <span className="font-medium text-slate-600 dark:text-slate-300">Filtros:</span>
      <FilterButton label="Asignados" count={filters.assignees.length}>
        <InputField value={search} placeholder="Buscar empleado..." onChange={(event) => setSearch(event.target.value)} className="mb-2" />
        {found.length === 0 ? (
          <p className="px-2 py-1.5 text-slate-500">No se encontraron empleados.</p>
        ) : (
          found.map((person) => (
            <label key={person.employeeId} className="flex cursor-pointer items-center gap-2 rounded px-2 py-1.5 hover:bg-slate-50 dark:hover:bg-slate-800">
              <Checkbox checked={filters.assignees.includes(person.employeeId)} onCheckedChange={() => onChange({ ...filters, assignees: toggled(filters.assignees, person.employeeId) })} />
              <InitialsAvatar name={person.name} />
              {person.name}
            </label>
          ))
        )}
      </FilterButton>
      <FilterButton label="Prioridad" count={filters.priorities.length}>
        {priorities.map((value) => (
          <label key={value} className="flex cursor-pointer items-center gap-2 rounded px-2 py-1.5 hover:bg-slate-50 dark:hover:bg-slate-800">
            <Checkbox checked={filters.priorities.includes(value)} onCheckedChange={() => onChange({ ...filters, priorities: toggled(filters.priorities, value) })} />
            {priorityLabels[value]}
          </label>
        ))}
      </FilterButton>
      {chips.map((chip) => (
        <span key={chip.key} className="inline-flex items-center gap-1 rounded-full bg-indigo-50 px-2 py-0.5 text-xs text-indigo-700 dark:bg-indigo-950 dark:text-indigo-200">
          {chip.label}
          <button type="button" aria-label={`Quitar ${chip.label}`} onClick={chip.remove}>
            <X className="h-3 w-3" />
          </button>
        </span>
      ))}
      {chips.length > 0 && (
        <Button variant="link" size="sm" onClick={() => onChange({ assignees: [], priorities: [] })}>
          Limpiar filtros
        </Button>
      )}
    </div>
  );
}
