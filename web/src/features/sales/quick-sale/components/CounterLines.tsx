// "Productos agregados:": the counted lines, then the loose ones.

import { Minus, Package, Plus, Trash2 } from 'lucide-react';
import { useEffect, useState } from 'react';
import { formatMoney } from '@/lib/format/money';
import type { OrderItem } from '@/domain/sales/order-lines';
import { useInventoriesById } from '@/services/sales/variant-reads';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { EmptyState } from '@/ui/empty-state';
import type { QuickSaleTab } from '../logic/quick-sale-tab';
import { lineLimits, lineStock } from '../logic/line-stock';
import type { useCounterActions } from '../hooks/use-counter-actions';
import { LinePromotionsDialog } from './LinePromotionsDialog';
import { formatQuantity } from '@/lib/format/numbers';
import { imageSource } from '@/lib/files/image-source';

type Actions = ReturnType<typeof useCounterActions>;

function QuantityStepper({ line, max, onChange }: { line: OrderItem; max: number | undefined; onChange: (quantity: number) => void }) {
  const locked = Boolean(line.outOfStock);
  return (
    <div className="flex items-center gap-1" role="group" aria-label="Cantidad">
      <Button type="button" size="icon" variant="outline" className="h-8 w-8" aria-label="Restar" disabled={locked} onClick={() => onChange(line.quantity - 1)}>
        <Minus className="h-3.5 w-3.5" />
      </Button>
      <input
        aria-label="Cantidad"
        type="number"
        min={1}
        max={max}
        disabled={locked}
        value={line.quantity}
        onChange={(event) => onChange(Math.max(1, Number(event.target.value) || 1))}
        className="h-8 w-12 rounded-md border border-slate-300 bg-white text-center text-sm [appearance:textfield] disabled:bg-slate-100 dark:border-slate-700 dark:bg-slate-950 [&::-webkit-inner-spin-button]:appearance-none"
      />
      <Button type="button" size="icon" variant="outline" className="h-8 w-8" aria-label="Sumar" disabled={locked || (max !== undefined && line.quantity >= max)} onClick={() => onChange(line.quantity + 1)}>
        <Plus className="h-3.5 w-3.5" />
      </Button>
    </div>
  );
}

export function CounterLines({ tab, actions, allowOverselling }: { tab: QuickSaleTab; actions: Actions; allowOverselling: boolean }) {
  const lines = tab.order((state) => state.orderItems);
  const looseLines = tab.order((state) => state.looseOrderItems);
  const displays = tab.view((state) => state.displays);
  const inventories = useInventoriesById(lines.map((line) => line.inventoryId).filter((id): id is string => Boolean(id)));
  // Stock is read again whenever a reservation of the tab lands, so the limits count it.
  const reservations = lines.map((line) => `${line.reservationId ?? ''}@${line.expiresAt ?? ''}`).join('|');
  const { refetch } = inventories;
  useEffect(() => {
    if (reservations) void refetch();
  }, [reservations, refetch]);
  const [promotionsOf, setPromotionsOf] = useState<string | null>(null);

  if (lines.length === 0 && looseLines.length === 0) {
    return <EmptyState icon={<Package className="h-8 w-8" />} title="No hay productos agregados" text="Escanee un código de barras o busque un producto por nombre para comenzar" />;
  }

  const change = (line: OrderItem, quantity: number, max: number | undefined) => {
    if (quantity < 1) return actions.removeLine(line.newId);
    actions.setLineQuantity(line.newId, max === undefined ? quantity : Math.min(quantity, max));
  };
  const shownLine = lines.find((line) => line.newId === promotionsOf);

  return (
    <ul className="divide-y divide-slate-100 dark:divide-slate-800" aria-label="Productos agregados">
      {lines.map((line) => {
        const display = displays[line.newId];
        const stock = lineStock(line, inventories.data ?? []);
        const limits = inventories.data ? lineLimits(line.quantity, stock, allowOverselling) : { max: undefined, warning: undefined };
        const promoted = line.appliedOffers.length + line.appliedCoupons.length > 0;
        return (
          <li key={line.newId} className="flex flex-wrap items-center gap-3 py-3" data-testid="counter-line">
            {display?.image ? <img src={imageSource(display.image)} alt="" className="h-10 w-10 rounded object-cover" /> : <span className="flex h-10 w-10 items-center justify-center rounded bg-slate-100 text-slate-400 dark:bg-slate-800"><Package className="h-5 w-5" /></span>}
            <div className="min-w-0 flex-1">
              <p className="truncate text-sm font-medium">{display ? (display.variantLabel ? `${display.title} - ${display.variantLabel}` : display.title) : 'Producto'}</p>
              <p className="text-xs text-slate-500">{line.isGift ? formatMoney(0) : `${formatMoney(line.priceWithDiscount)} c/u`}</p>
              <div className="mt-0.5 flex flex-wrap gap-1">
                {line.outOfStock && <Badge variant="destructive">Sin stock</Badge>}
                {line.isGift && <Badge variant="success-outline">Producto de regalo</Badge>}
                {promoted && (
                  <button type="button" onClick={() => setPromotionsOf(line.newId)}>
                    <Badge variant="info-outline">Tiene oferta o cupón</Badge>
                  </button>
                )}
              </div>
              {limits.warning && <p className="mt-1 text-xs text-amber-700">{limits.warning}</p>}
            </div>
            <QuantityStepper line={line} max={limits.max} onChange={(quantity) => change(line, quantity, limits.max)} />
            <span className="w-28 text-right text-sm font-semibold" data-testid="line-amount">{formatMoney(line.finalPrice)}</span>
            <Button type="button" size="icon" variant="ghost" aria-label="Quitar producto" onClick={() => actions.removeLine(line.newId)}>
              <Trash2 className="h-4 w-4 text-red-600" />
            </Button>
          </li>
        );
      })}
      {looseLines.map((line) => (
        <li key={line.newId} className="flex flex-wrap items-center gap-3 py-3" data-testid="counter-loose-line">
          <Badge variant="info">SUELTO</Badge>
          <div className="min-w-0 flex-1">
            <p className="truncate text-sm font-medium">{displays[line.newId]?.title ?? 'Producto suelto'}</p>
            <p className="text-xs text-slate-500">
              Cantidad: {formatQuantity(line.quantity, line.unitType)}
            </p>
          </div>
          <span className="text-sm text-slate-500">Precio:</span>
          <span className="w-28 text-right text-sm font-semibold">{formatMoney(line.finalPrice)}</span>
          <Button type="button" size="icon" variant="ghost" aria-label="Quitar producto suelto" onClick={() => actions.removeLoose(line.newId)}>
            <Trash2 className="h-4 w-4 text-red-600" />
          </Button>
        </li>
      ))}
      {shownLine && <LinePromotionsDialog line={shownLine} open onOpenChange={(open) => !open && setPromotionsOf(null)} />}
    </ul>
  );
}
