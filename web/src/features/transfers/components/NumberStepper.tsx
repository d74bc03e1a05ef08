// A whole-number stepper between `min` and `max` (no upper bound when absent).
// What is typed stays as typed while the field is being edited (an emptied
// field does not jump back to the minimum under the cursor); a number is
// handed on at once, held to the bounds, and leaving the field shows the value.

import { Minus, Plus } from 'lucide-react';
import { useState } from 'react';
import { Button } from '@/ui/button';

export function NumberStepper({ value, min, max, onChange, label, disabled = false }: { value: number; min: number; max?: number; onChange: (value: number) => void; label: string; disabled?: boolean }) {
  const [typing, setTyping] = useState<string | null>(null);
  const held = (wanted: number) => Math.max(min, max === undefined ? wanted : Math.min(max, wanted));
  const step = (wanted: number) => {
    setTyping(null);
    onChange(held(wanted));
  };
  return (
    <div className="flex items-center gap-1" role="group" aria-label={label}>
      <Button type="button" size="icon" variant="outline" className="h-8 w-8" aria-label="Restar" disabled={disabled || value <= min} onClick={() => step(value - 1)}>
        <Minus className="h-3.5 w-3.5" />
      </Button>
      <input
        aria-label={label}
        type="number"
        inputMode="numeric"
        min={min}
        max={max}
        disabled={disabled}
        value={typing ?? String(value)}
        onChange={(event) => {
          const text = event.target.value;
          const typed = Number.parseInt(text, 10);
          if (!Number.isFinite(typed)) return setTyping(text);
          const kept = held(typed);
          setTyping(kept === typed ? text : String(kept));
          onChange(kept);
        }}
        onBlur={() => setTyping(null)}
        className="h-8 w-14 rounded-md border border-slate-300 bg-white text-center text-sm [appearance:textfield] disabled:bg-slate-100 dark:border-slate-700 dark:bg-slate-950 [&::-webkit-inner-spin-button]:appearance-none"
      />
      <Button type="button" size="icon" variant="outline" className="h-8 w-8" aria-label="Sumar" disabled={disabled || (max !== undefined && value >= max)} onClick={() => step(value + 1)}>
        <Plus className="h-3.5 w-3.5" />
      </Button>
    </div>
  );
}
