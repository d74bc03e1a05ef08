// "Seleccionar proveedor:" of one requested product: which supplier entries
// of the sending shop give its units, and how many each.

import { formatNumber } from '@/lib/format/numbers';
import { Checkbox } from '@/ui/fields';
import { entryDisabled, quantityBounds, remainingOf, remainingText, setQuantity, toggleEntry, type Selection } from '../logic/approval-selection';
import type { TransferLine } from '../logic/transfer-records';
import { NumberStepper } from './NumberStepper';

export function SupplierChoice({ line, selection, onChange, disabled }: { line: TransferLine; selection: Selection; onChange: (next: Selection) => void; disabled: boolean }) {
  const entries = line.rel_inventory?.inventory_suppliers ?? [];
  const remaining = remainingOf(selection, line);
  return (
    <div className="grid gap-2 rounded-md border border-slate-200 p-3 dark:border-slate-800">
      <div className="flex flex-wrap items-baseline justify-between gap-2">
        <span className="text-sm font-medium">Seleccionar proveedor:</span>
        <span className="text-xs text-slate-500">Selecciona un proveedor y una cantidad</span>
      </div>
      <ul className="grid gap-2">
        {entries.map((entry) => {
          const chosen = selection.find((item) => item.entry.id === entry.id);
          const checkboxId = `supplier-${line.id}-${entry.id}`;
          return (
            <li key={entry.id} className="flex flex-wrap items-center gap-3" data-testid={`supplier-entry-${entry.id}`}>
              <Checkbox
                id={checkboxId}
                checked={Boolean(chosen)}
                disabled={disabled || entryDisabled(selection, line, entry)}
                onCheckedChange={(on) => onChange(toggleEntry(selection, line, entry, on === true))}
              />
              <label htmlFor={checkboxId} className="grid min-w-0 flex-1 text-sm">
                <span className="font-medium">{entry.name ?? entry.rel_supplier?.name ?? ''}</span>
                <span className="text-xs text-slate-500">{formatNumber(entry.availableStock ?? 0)} unidades disponibles</span>
              </label>
              {chosen && (
                <NumberStepper
                  label={`Cantidad de ${entry.name ?? 'proveedor'}`}
                  value={chosen.quantity}
                  {...quantityBounds(selection, line, entry.id)}
                  disabled={disabled}
                  onChange={(quantity) => onChange(setQuantity(selection, line, entry.id, quantity))}
                />
              )}
            </li>
          );
        })}
      </ul>
      <span className={remaining === 0 ? 'text-sm text-emerald-700 dark:text-emerald-400' : 'text-sm text-amber-700 dark:text-amber-400'}>{remainingText(remaining)}</span>
    </div>
  );
}
