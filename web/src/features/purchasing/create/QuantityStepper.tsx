// One whole-number quantity with "−" and "+" buttons and its explanation.

import { Minus, Plus } from 'lucide-react';
import { Button } from '@/ui/button';

export function QuantityStepper({ label, hint, value, onChange, min, max }: { label: string; hint: string; value: number; onChange: (value: number) => void; min: number; max?: number }) {
  return (
    <div className="grid content-start gap-1">
      <span className="text-sm font-medium">{label}</span>
      <div className="flex items-center gap-1">
        <Button type="button" size="icon" variant="outline" aria-label={`Restar ${label}`} disabled={value <= min} onClick={() => onChange(value - 1)}>
          <Minus className="h-4 w-4" aria-hidden />
        </Button>
        <input
          type="number"
          inputMode="numeric"
          aria-label={label}
          className="h-9 w-16 appearance-none rounded-md border [&::-webkit-inner-spin-button]:appearance-none [&::-webkit-outer-spin-button]:appearance-none border-slate-300 bg-white px-2 text-center text-sm dark:border-slate-700 dark:bg-slate-950"
          value={value}
          min={min}
          max={max}
          step={1}
          onChange={(event) => onChange(Number(event.target.value))}
        />
        <Button type="button" size="icon" variant="outline" aria-label={`Sumar ${label}`} disabled={max !== undefined && value >= max} onClick={() => onChange(value + 1)}>
          <Plus className="h-4 w-4" aria-hidden />
        </Button>
      </div>
      <span className="text-xs text-slate-500">{hint}</span>
    </div>
  );
}
