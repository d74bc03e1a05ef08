// Fields the resources and services drawers share: the first four filters
// and the "Mayor que" / "Menor que" pair of a range.

import type { Named } from '@/ui/filters/ChooserField';
import { SelectField } from '@/ui/fields';
import { WarehousesFilterField } from '@/ui/filters/WarehousesFilterField';
import { Input } from '@/ui/input';
import { stateChoices, typeChoices } from '../logic/list-filters';

type CommonFilters = { id: string; type: string; state: string; shops: Named[] };

/** "ID", "Tipo", "Estado" and the shops. */
export function CommonRecordFilters<F extends CommonFilters>({ draft, updateDraft }: { draft: F; updateDraft: <K extends keyof F>(key: K, value: F[K]) => void }) {
  // These four keys hold the same kinds in every list's filters.
  const update = updateDraft as <K extends keyof CommonFilters>(key: K, value: CommonFilters[K]) => void;
  return (
    <>
      <Input squared label="ID" placeholder="Buscar por ID..." value={draft.id} onChange={(event) => update('id', event.target.value)} />
      <SelectField label="Tipo" placeholder="Todos" options={typeChoices} value={draft.type} onChange={(value) => update('type', value)} />
      <SelectField label="Estado" placeholder="Todos" options={stateChoices} value={draft.state} onChange={(value) => update('state', value)} />
      <WarehousesFilterField chosen={draft.shops} onChange={(shops) => update('shops', shops)} />
    </>
  );
}

export function BoundsField({ title, placeholder, from, to, onFrom, onTo }: { title: string; placeholder: string; from: string; to: string; onFrom: (text: string) => void; onTo: (text: string) => void }) {
  return (
    <fieldset className="grid gap-2">
      <legend className="mb-1 text-sm font-medium">{title}</legend>
      <Input squared label="Mayor que" placeholder={placeholder} inputMode="decimal" value={from} onChange={(event) => onFrom(event.target.value)} />
      <Input squared label="Menor que" placeholder={placeholder} inputMode="decimal" value={to} onChange={(event) => onTo(event.target.value)} />
    </fieldset>
  );
}
