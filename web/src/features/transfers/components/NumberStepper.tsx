// A whole-number stepper between `min` and `max` (no upper bound when absent).

import { Minus, Plus } from 'lucide-react';
import { Button } from '@/ui/button';

export function NumberStepper({ value, min, max, onChange, label, disabled = false }: { value: number; min: number; max?: number; onChange: (value: number) => void; label: string; disabled?: boolean }) {
  const held = (wanted: number) => Math.max(min, max === undefined ? wanted : Math.min(max, wanted));
  return (
    <div className="flex items-center gap-1" role="group" aria-label={label}>
      <Button type="button" size="icon" variant="outline" className="h-8 w-8" aria-label="Restar" disabled={disabled || value <= min} onClick={() => onChange(held(value - 1))}>
        <Minus className="h-3.5 w-3.5" />
      </Button>
      <input
        aria-label={label}
        type="number"
        inputMode="numeric"
        min={min}
        max={max}
        disabled={disabled}
        value={value}
        onChange={(event) => {
          const typed = Number.parseInt(event.target.value, 10);
          onChange(held(Number.isFinite(typed) ? typed : min));
        }}
        className="h-8 w-14 rounded-md border border-slate-300 bg-white text-center text-sm [appearance:textfield] disabled:bg-slate-100 dark:border-slate-700 dark:bg-slate-950 [&::-webkit-inner-spin-button]:appearance-none"
      />
      <Button type="button" size="icon" variant="outline" className="h-8 w-8" aria-label="Sumar" disabled={disabled || (max !== undefined && value >= max)} onClick={() => onChange(held(value + 1))}>
        <Plus className="h-3.5 w-3.5" />
      </Button>
    </div>
  );
}
