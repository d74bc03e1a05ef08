// A time of day in steps of 5 minutes: a button with the value, and a panel
// with the hours 00–23 and the minutes 00–55. A press outside closes it.

import { Clock } from 'lucide-react';
import { useEffect, useRef, useState } from 'react';
import { cn } from '../cn';
import { Popover, PopoverContent, PopoverTrigger } from '../popover';
import { pickerHours, pickerMinutes, timeParts, withHour, withMinute } from './time-value';

function Column({ title, values, chosen, onPick }: { title: string; values: string[]; chosen?: string; onPick: (value: string) => void }) {
  const list = useRef<HTMLDivElement>(null);
  useEffect(() => {
    // Bring the chosen entry into view when the panel opens.
    list.current?.querySelector('[data-chosen=true]')?.scrollIntoView?.({ block: 'center' });
  }, []);
  return (
    <div className="grid gap-1">
      <span className="px-1 text-xs font-medium text-slate-500">{title}</span>
      <div ref={list} className="grid max-h-48 gap-0.5 overflow-y-auto pr-1">
        {values.map((value) => (
          <button
            key={value}
            type="button"
            data-chosen={value === chosen}
            aria-label={`${title} ${value}`}
            className={cn('rounded px-3 py-1 text-sm tabular-nums hover:bg-slate-100 dark:hover:bg-slate-800', value === chosen && 'bg-slate-900 text-white hover:bg-slate-900 dark:bg-slate-100 dark:text-slate-900')}
            onClick={() => onPick(value)}
          >
            {value}
          </button>
        ))}
      </div>
    </div>
  );
}

export function TimePicker({ value, onChange, label, id, disabled }: { value: string; onChange: (value: string) => void; label?: string; id?: string; disabled?: boolean }) {
  const [open, setOpen] = useState(false);
  const parts = timeParts(value);
  return (
    <div className="grid gap-1">
      {label && (
        <label htmlFor={id} className="text-sm font-medium">
          {label}
        </label>
      )}
      <Popover open={open} onOpenChange={setOpen}>
        <PopoverTrigger asChild>
          <button
            id={id}
            type="button"
            disabled={disabled}
            aria-label={label ?? 'Seleccionar hora'}
            className="flex h-9 w-32 items-center gap-2 rounded-md border border-slate-300 px-3 text-left text-sm disabled:opacity-50 dark:border-slate-700"
          >
            <Clock className="h-4 w-4 text-slate-500" aria-hidden />
            <span className={value ? 'tabular-nums' : 'text-slate-500'}>{value || 'Seleccionar hora'}</span>
          </button>
        </PopoverTrigger>
        <PopoverContent className="w-auto">
          <div className="flex gap-2">
            <Column title="Hora" values={pickerHours} chosen={parts.hour} onPick={(hour) => onChange(withHour(value, hour))} />
            <Column title="Min" values={pickerMinutes} chosen={parts.minute} onPick={(minute) => onChange(withMinute(value, minute))} />
          </div>
        </PopoverContent>
      </Popover>
    </div>
  );
}
