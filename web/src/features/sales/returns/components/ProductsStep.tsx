// "Productos": what the client brings back, and whether they take something else.

import { formatMoney, parseApiAmount } from '@/lib/format/money';
import { variantLabel } from '@/services/catalog/catalog-text';
import type { SalesOrder } from '@/services/sales/sales-order';
import { Alert, AlertDescription } from '@/ui/alert';
import { Switch } from '@/ui/switch';
import { useReturnStore } from '../return-store';
import { unitValue } from '../return-values';
import { ReturnLineRow } from './ReturnLineRow';
import { formatQuantity } from '@/lib/format/numbers';

export const lineTitle = (line: { rel_product?: { title?: string } | null; productId: string }) => line.rel_product?.title || line.productId;
export const looseTitle = (line: { rel_loose?: { product?: { title?: string } | null } | null; productId: string }) => line.rel_loose?.product?.title || line.productId;

export function ProductsStep({ order, missingSupplier }: { order: SalesOrder; missingSupplier: boolean }) {
  const state = useReturnStore();
  const counted = order.order_items.filter((line) => state.selectedItems[line.id]);
  const loose = order.loose_order_items.filter((line) => state.selectedLooseItems[line.id]);
  return (
    <div className="grid gap-5">
      {missingSupplier && (
        <Alert variant="destructive">
          <AlertDescription>Algunos productos no tienen proveedor asignado. No es posible realizar la devolucion hasta que se corrija este dato.</AlertDescription>
        </Alert>
      )}
      {counted.length > 0 && (
        <section className="grid gap-2">
          <h3 className="font-semibold">Productos</h3>
          <ul className="grid gap-2">
            {counted.map((line) => {
              const choice = state.selectedItems[line.id];
              return (
                <ReturnLineRow
                  key={line.id}
                  title={lineTitle(line)}
                  variant={variantLabel(line.combinationString, '')}
                  detail={`${formatMoney(unitValue(line, choice.maxQuantity))} x ${choice.maxQuantity}`}
                  amount={parseApiAmount(line.finalPrice)}
                  choice={choice}
                  onToggle={() => state.toggleItem(line.id)}
                  onQuantity={(quantity) => state.updateQuantity(line.id, quantity)}
                  onRecirculate={() => state.toggleRecirculate(line.id, 'counted')}
                />
              );
            })}
          </ul>
        </section>
      )}
      {loose.length > 0 && (
        <section className="grid gap-2">
          <h3 className="font-semibold">Productos sueltos</h3>
          <ul className="grid gap-2">
            {loose.map((line) => {
              const choice = state.selectedLooseItems[line.id];
              return (
                <ReturnLineRow
                  key={line.id}
                  title={looseTitle(line)}
                  variant={variantLabel(line.combinationString, '')}
                  detail={formatQuantity(choice.maxQuantity, line.unitType)}
                  amount={parseApiAmount(line.finalPrice)}
                  choice={choice}
                  unit={line.unitType}
                  onToggle={() => state.toggleLooseItem(line.id)}
                  onQuantity={(quantity) => state.updateLooseQuantity(line.id, quantity)}
                  onRecirculate={() => state.toggleRecirculate(line.id, 'loose')}
                />
              );
            })}
          </ul>
        </section>
      )}
      {(order.reservation_order_items ?? []).length > 0 && <p className="text-sm text-slate-500">Las reservas/turnos no son devolvibles.</p>}
      <label className="flex items-center gap-3 rounded-lg border border-slate-200 p-4 dark:border-slate-800">
        <Switch checked={state.isExchange} onCheckedChange={state.setIsExchange} aria-label="Quiero cambiar por otro producto" />
        <span>
          <span className="font-medium">Quiero cambiar por otro producto</span>
          <span className="block text-sm text-slate-500">
            {state.isExchange ? 'Se habilitara la busqueda de productos de reemplazo en el siguiente paso' : 'Solo devolucion, sin productos de reemplazo'}
          </span>
        </span>
      </label>
    </div>
  );
}
