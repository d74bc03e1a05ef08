// The three ways of changing a stock figure ("Agregar", "Restar",
// "Reemplazar") with the number to apply.

import type { StockMode } from '@/domain/inventory/stock-edit';
import { Input } from '@/ui/input';
import { Tabs, TabsList, TabsTrigger } from '@/ui/tabs';

export const modeLabels: Record<StockMode, string> = { add: 'Agregar', subtract: 'Restar', replace: 'Reemplazar' };

export function StockModeField({ id, mode, value, onMode, onValue, placeholder, prefix, disabled }: { id: string; mode: StockMode; value: string; onMode: (mode: StockMode) => void; onValue: (value: string) => void; placeholder: string; prefix?: string; disabled?: boolean }) {
  return (
    <div className="grid gap-2">
      <Tabs value={mode} onValueChange={(next) => onMode(next as StockMode)}>
        <TabsList>
          <TabsTrigger value="add" disabled={disabled}>
            {modeLabels.add}
          </TabsTrigger>
          <TabsTrigger value="subtract" disabled={disabled}>
            {modeLabels.subtract}
          </TabsTrigger>
          <TabsTrigger value="replace" disabled={disabled}>
            {modeLabels.replace}
          </TabsTrigger>
        </TabsList>
      </Tabs>
      <div className="flex items-center gap-2">
        {prefix && mode !== 'replace' && <span className="whitespace-nowrap text-sm text-slate-600">{prefix}</span>}
        <Input id={id} aria-label={placeholder} inputMode="numeric" placeholder={placeholder} value={value} disabled={disabled} onChange={(event) => onValue(event.target.value)} />
      </div>
    </div>
  );
}
