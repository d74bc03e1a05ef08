// The filter drawer's common fields: an amount pair ("Mayor que" / "Menor
// que"), a list of checkboxes and a pair of days ("Fecha desde..." / "Fecha
// hasta..." unless a screen words them its own way).

import { Checkbox } from '../fields';
import { DateField } from '../form-pieces/DateField';
import { Input } from '../input';

export function AmountPair({ title, from, to, onFrom, onTo }: { title: string; from: string; to: string; onFrom: (text: string) => void; onTo: (text: string) => void }) {
  return (
    <fieldset className="grid gap-2">
      <legend className="mb-1 text-sm font-medium">{title}</legend>
      <div className="grid grid-cols-2 gap-2">
        <Input squared kind="currency" inputMode="decimal" aria-label={`${title} Mayor que`} placeholder="Mayor que" value={from} onChange={(event) => onFrom(event.target.value)} />
        <Input squared kind="currency" inputMode="decimal" aria-label={`${title} Menor que`} placeholder="Menor que" value={to} onChange={(event) => onTo(event.target.value)} />
      </div>
    </fieldset>
  );
}

export function CheckList({ title, choices, checked, onChange }: { title: string; choices: readonly { value: string; label: string }[]; checked: readonly string[]; onChange: (values: string[]) => void }) {
  return (
    <fieldset className="grid gap-2">
      <legend className="mb-1 text-sm font-medium">{title}</legend>
      {choices.map((choice) => (
        <label key={choice.value} className="flex items-center gap-2 text-sm">
          <Checkbox checked={checked.includes(choice.value)} onCheckedChange={(on) => onChange(on ? [...checked, choice.value] : checked.filter((value) => value !== choice.value))} />
          {choice.label}
        </label>
      ))}
    </fieldset>
  );
}

const dayWords: readonly [string, string] = ['Fecha desde...', 'Fecha hasta...'];

export function DayRange({ title, words = dayWords, from, to, onFrom, onTo }: { title: string; words?: readonly [string, string]; from: string; to: string; onFrom: (day: string) => void; onTo: (day: string) => void }) {
  return (
    <fieldset className="grid gap-2">
      <legend className="mb-1 text-sm font-medium">{title}</legend>
      <DateField placeholder={words[0]} value={from} max={to || undefined} onChange={onFrom} />
      <DateField placeholder={words[1]} value={to} min={from || undefined} onChange={onTo} />
    </fieldset>
  );
}
