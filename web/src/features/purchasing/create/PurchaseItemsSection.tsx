// "Productos": the items bought with their costs and discounts, and the way
// into "Seleccionar productos" once a supplier and a shop are chosen.

import { formatNumber } from '@/lib/format/numbers';
import { useState } from 'react';
import { formatMoney } from '@/lib/format/money';
import type { PurchaseFormItem, PurchaseItemFigures } from '@/domain/purchasing/purchase-figures';
import { Button } from '@/ui/button';
import { ChosenItemsSection } from './ChosenItemsSection';
import { ProductPickerDialog } from './ProductPickerDialog';
import type { Chosen } from './purchase-form';

function ItemFigures({ item }: { item: PurchaseItemFigures }) {
  return (
    <>
      <div className="flex flex-wrap gap-x-5 gap-y-1 text-slate-600 dark:text-slate-400">
        <span>
          Costo base: <b className="text-slate-900 dark:text-slate-100">{formatMoney(item.costWithDiscountsWithoutTaxes)}</b>
        </span>
        <span>
          Cantidad: <b className="text-slate-900 dark:text-slate-100">{formatNumber(item.purchaseQuantity)}</b>
        </span>
        <span>
          Subtotal: <b className="text-slate-900 dark:text-slate-100">{formatMoney(item.subtotal)}</b>
        </span>
        <span>
          Descuentos: <b className="text-slate-900 dark:text-slate-100">{item.extraDiscountRate}%</b>
        </span>
        <span>
          Costo final: <b className="text-slate-900 dark:text-slate-100">{formatMoney(item.finalCost)}</b>
        </span>
      </div>
      {item.pendingQuantity > 0 && (
        <span className="text-xs text-amber-700">
          Recibida: {item.receivedQuantity} · Pendiente: {item.pendingQuantity}
        </span>
      )}
    </>
  );
}

export function PurchaseItemsSection({ supplier, warehouse, items, figures, onAdd, onRemove }: {
  supplier: Chosen | null;
  warehouse: Chosen | null;
  items: readonly PurchaseFormItem[];
  figures: PurchaseItemFigures[];
  onAdd: (item: PurchaseFormItem) => void;
  onRemove: (newId: string) => void;
}) {
  const [picking, setPicking] = useState(false);
  return (
    <ChosenItemsSection ready={Boolean(supplier && warehouse)} items={figures} rowTestId="purchase-item" figures={(item) => <ItemFigures item={item} />} onRemove={(item) => onRemove(item.newId)}>
      <Button type="button" variant="outline" size="sm" className="justify-self-start" onClick={() => setPicking(true)}>
        {items.length ? 'Agregar otro producto' : 'Agregar producto'}
      </Button>
      {supplier && warehouse && <ProductPickerDialog open={picking} onOpenChange={setPicking} supplier={supplier} warehouse={warehouse} items={items} onAdd={onAdd} />}
    </ChosenItemsSection>
  );
}
