// One sold line on "Productos": tick it, choose how many units come back and
// whether they go back to stock.

import { Badge } from '@/ui/badge';
import { Checkbox } from '@/ui/fields';
import { Switch } from '@/ui/switch';
import { formatMoney } from '@/lib/format/money';
import type { ReturnChoice } from '../return-values';
import { formatNumber } from '@/lib/format/numbers';

export function ReturnLineRow({
  title,
  variant,
  detail,
  amount,
  choice,
  unit,
  onToggle,
  onQuantity,
  onRecirculate,
}: {
  title: string;
  variant?: string;
  /** "{unit value} x {quantity}" or "{quantity} {unitType}". */
  detail: string;
  amount: number;
  choice: ReturnChoice;
  /** Loose lines count in their unit; counted ones in whole units. */
  unit?: string;
  onToggle: () => void;
  onQuantity: (quantity: number) => void;
  onRecirculate: () => void;
}) {
  const id = `return-${choice.key}`;
  return (
    <li className="rounded-lg border border-slate-200 p-3 dark:border-slate-800">
      <div className="flex items-center gap-3">
        <Checkbox id={id} checked={choice.selected} onCheckedChange={onToggle} aria-label={title} />
        <label htmlFor={id} className="min-w-0 flex-1 cursor-pointer">
          <span className="font-medium">{title}</span> {variant && <Badge variant="secondary">{variant}</Badge>}
          <span className="block text-sm text-slate-500">{detail}</span>
        </label>
        <span className="font-semibold">{formatMoney(amount)}</span>
      </div>
      {choice.selected && (
        <div className="mt-3 flex flex-wrap items-center gap-6 pl-8 text-sm">
          <label className="flex items-center gap-2">
            Cantidad a devolver
            <input
              type="number"
              min={unit ? 0 : 1}
              max={choice.maxQuantity}
              step={unit ? 'any' : 1}
              value={choice.quantity}
              onChange={(event) => onQuantity(Number(event.target.value))}
              className="h-8 w-20 rounded-md border border-slate-300 px-2 dark:border-slate-700 dark:bg-slate-950"
            />
            <span className="text-slate-500">
              de {formatNumber(choice.maxQuantity)}
              {unit ? ` ${unit}` : ''}
            </span>
          </label>
          <label className="flex items-center gap-2">
            <Switch checked={choice.recirculate} onCheckedChange={onRecirculate} aria-label="Reingresar al stock" />
            <span>
              Reingresar al stock
              <span className="block text-xs text-slate-500">{choice.recirculate ? 'El producto volvera al inventario' : 'El producto no volvera al inventario'}</span>
            </span>
          </label>
        </div>
      )}
    </li>
  );
}
