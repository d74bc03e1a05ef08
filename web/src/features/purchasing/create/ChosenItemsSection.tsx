// "Productos" of a purchase or a purchase request: a hint until a supplier and
// a shop are chosen, then the chosen items, each with its own figures and a
// button that takes it off, and below them what the form adds (the add
// button, the picker, a total).

import { Trash2 } from 'lucide-react';
import type { ReactNode } from 'react';
import type { PurchaseFormItem } from '@/domain/purchasing/purchase-figures';
import { Button } from '@/ui/button';
import { FormSection } from '@/ui/FormSection';
import { itemTitle } from './item-text';

type ChosenItem = Pick<PurchaseFormItem, 'newId' | 'product' | 'combinationString'>;

export function ChosenItemsSection<Item extends ChosenItem>({ ready, items, rowTestId, figures, onRemove, children }: {
  /** A supplier and a shop are chosen. */
  ready: boolean;
  items: readonly Item[];
  rowTestId: string;
  figures: (item: Item) => ReactNode;
  onRemove: (item: Item) => void;
  children: ReactNode;
}) {
  return (
    <FormSection compact title="Productos">
      {!ready ? (
        <p className="text-sm text-slate-500">Para agregar productos a la compra, primero debes seleccionar un proveedor y un local.</p>
      ) : (
        <>
          <span className="text-sm font-medium">Productos seleccionados:</span>
          {items.length === 0 ? (
            <p className="text-sm text-slate-500">No hay productos seleccionados...</p>
          ) : (
            <ul className="grid gap-2">
              {items.map((item) => (
                <li key={item.newId} data-testid={rowTestId} className="flex items-start gap-3 rounded-md border border-slate-200 p-3 text-sm dark:border-slate-800">
                  <div className="grid flex-1 gap-1">
                    <span className="font-medium">{itemTitle(item)}</span>
                    {figures(item)}
                  </div>
                  <Button type="button" size="icon" variant="ghost" aria-label={`Quitar ${itemTitle(item)}`} onClick={() => onRemove(item)}>
                    <Trash2 className="h-4 w-4" aria-hidden />
                  </Button>
                </li>
              ))}
            </ul>
          )}
          {children}
        </>
      )}
    </FormSection>
  );
}
