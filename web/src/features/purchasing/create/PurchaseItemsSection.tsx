// "Productos": the items bought with their costs and discounts, and the way
// into "Seleccionar productos" once a supplier and a shop are chosen.

import { Trash2 } from 'lucide-react';
import { useState } from 'react';
import { formatMoney } from '@/lib/format/money';
import type { PurchaseFormItem, PurchaseItemFigures } from '@/domain/purchasing/purchase-figures';
import { Button } from '@/ui/button';
import { FormSection } from '@/ui/FormSection';
import { itemTitle } from './item-text';
import { ProductPickerDialog } from './ProductPickerDialog';
import type { Chosen } from './purchase-form';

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
    <FormSection title="Productos">
      {!supplier || !warehouse ? (
        <p className="text-sm text-slate-500">Para agregar productos a la compra, primero debes seleccionar un proveedor y un local.</p>
      ) : (
        <>
          <span className="text-sm font-medium">Productos seleccionados:</span>
          {figures.length === 0 ? (
            <p className="text-sm text-slate-500">No hay productos seleccionados...</p>
          ) : (
            <ul className="grid gap-2">
              {figures.map((item) => (
                <li key={item.newId} data-testid="purchase-item" className="flex items-start gap-3 rounded-md border border-slate-200 p-3 text-sm dark:border-slate-800">
                  <div className="grid flex-1 gap-1">
                    <span className="font-medium">{itemTitle(item)}</span>
                    <div className="flex flex-wrap gap-x-5 gap-y-1 text-slate-600 dark:text-slate-400">
                      <span>
                        Costo base: <b className="text-slate-900 dark:text-slate-100">{formatMoney(item.costWithDiscountsWithoutTaxes)}</b>
                      </span>
                      <span>
                        Cantidad: <b className="text-slate-900 dark:text-slate-100">{item.purchaseQuantity}</b>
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
                  </div>
                  <Button type="button" size="icon" variant="ghost" aria-label={`Quitar ${itemTitle(item)}`} onClick={() => onRemove(item.newId)}>
                    <Trash2 className="h-4 w-4" aria-hidden />
                  </Button>
                </li>
              ))}
            </ul>
          )}
          <Button type="button" variant="outline" size="sm" className="justify-self-start" onClick={() => setPicking(true)}>
            {items.length ? 'Agregar otro producto' : 'Agregar producto'}
          </Button>
          <ProductPickerDialog open={picking} onOpenChange={setPicking} supplier={supplier} warehouse={warehouse} items={items} onAdd={onAdd} />
        </>
      )}
    </FormSection>
  );
}
