// The lines going back ("-{value}") and, in an exchange, the ones the client
// takes ("+{amount}"), as "Resumen" and "Confirmar" list them.

import { formatMoney, parseApiAmount } from '@/lib/format/money';
import type { SalesOrder } from '@/services/sales/sales-order';
import { Badge } from '@/ui/badge';
import { useReplacementTitleStore, useReturnStore } from '../return-store';
import { differenceSentence } from '../return-steps';
import { returnedValueCents, unitValue, type ReturnFigures } from '../return-values';
import { lineTitle, looseTitle } from './ProductsStep';
import { formatQuantity } from '@/lib/format/numbers';

const plural = (count: number) => `${count} ${count === 1 ? 'producto' : 'productos'}`;
const cents = (value: number) => formatMoney(value / 100);

export function RemovedLines({ order, title, withStockBadge }: { order: SalesOrder; title: string; withStockBadge: boolean }) {
  const state = useReturnStore();
  const counted = order.order_items.filter((line) => state.selectedItems[line.id]?.selected);
  const loose = order.loose_order_items.filter((line) => state.selectedLooseItems[line.id]?.selected);
  const badge = (recirculate: boolean) =>
    withStockBadge && <Badge variant={recirculate ? 'success' : 'secondary'}>{recirculate ? 'Reingresa stock' : 'No reingresa'}</Badge>;
  return (
    <section className="grid gap-2">
      <h3 className="font-semibold">
        {title} <span className="font-normal text-slate-500">({plural(counted.length + loose.length)})</span>
      </h3>
      <ul className="grid gap-1 text-sm">
        {counted.map((line) => {
          const choice = state.selectedItems[line.id];
          return (
            <li key={line.id} className="flex items-center justify-between gap-3">
              <span>
                {lineTitle(line)} <span className="text-slate-500">{choice.quantity} x {formatMoney(unitValue(line, choice.maxQuantity))}</span> {badge(choice.recirculate)}
              </span>
              <span className="font-medium text-red-600">-{cents(returnedValueCents(line, choice.quantity, choice.maxQuantity))}</span>
            </li>
          );
        })}
        {loose.map((line) => {
          const choice = state.selectedLooseItems[line.id];
          return (
            <li key={line.id} className="flex items-center justify-between gap-3">
              <span>
                {looseTitle(line)} <span className="text-slate-500">{formatQuantity(choice.quantity, line.unitType)}</span> {badge(choice.recirculate)}
              </span>
              <span className="font-medium text-red-600">-{cents(returnedValueCents(line, choice.quantity, choice.maxQuantity))}</span>
            </li>
          );
        })}
      </ul>
    </section>
  );
}

export function AddedLines({ title }: { title: string }) {
  const state = useReturnStore();
  const { titles } = useReplacementTitleStore();
  const lines = [...state.addedItems.map((line) => ({ line, detail: `x${line.quantity}` })), ...state.addedLooseItems.map((line) => ({ line, detail: formatQuantity(line.quantity, line.unitType) }))];
  return (
    <section className="grid gap-2">
      <h3 className="font-semibold">
        {title} <span className="font-normal text-slate-500">({plural(lines.length)})</span>
      </h3>
      <ul className="grid gap-1 text-sm">
        {lines.map(({ line, detail }) => (
          <li key={line.newId} className="flex items-center justify-between gap-3">
            <span>
              {titles[line.newId] ?? line.productId} <span className="text-slate-500">{detail}</span>
            </span>
            <span className="font-medium text-emerald-700">+{formatMoney(parseApiAmount(line.finalPrice))}</span>
          </li>
        ))}
      </ul>
    </section>
  );
}

export function DifferenceBlock({ figures }: { figures: ReturnFigures }) {
  return (
    <div className="grid gap-1 rounded-lg bg-slate-50 p-3 text-sm dark:bg-slate-900">
      <p className="flex justify-between">
        <span>Productos devueltos</span>
        <span>-{cents(figures.removedCents)}</span>
      </p>
      <p className="flex justify-between">
        <span>Productos nuevos</span>
        <span>+{cents(figures.addedCents)}</span>
      </p>
      <p className="flex justify-between font-semibold">
        <span>Diferencia</span>
        <span>{cents(Math.abs(figures.differenceCents))}</span>
      </p>
      <p className="text-slate-600 dark:text-slate-300">{differenceSentence(figures.differenceCents)}</p>
    </div>
  );
}
