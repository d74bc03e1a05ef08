// "Reemplazo": what the client takes instead, found with the sale cards.

import { Search, Trash2 } from 'lucide-react';
import { useState } from 'react';
import { alreadyAddedToast, isSameLine } from '@/domain/sales/line-identity';
import { looseAvailable } from '@/domain/sales/loose-line';
import { formatMoney } from '@/lib/format/money';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { toast } from '@/lib/toast/toast-queue';
import { ProductSearchDialog } from '../../product-search/ProductSearchDialog';
import { useSaleBusiness } from '../../quick-sale/api/quick-sale-reads';
import { useReplacementTitleStore, useReturnStore } from '../return-store';
import { replacementAddedToast, replacementCardTexts, replacementSearchTexts } from '../return-texts';
import { formatQuantity } from '@/lib/format/numbers';

export function ReplacementStep({ warehouseId }: { warehouseId: string }) {
  const state = useReturnStore();
  const { allowOverselling } = useSaleBusiness();
  const [searching, setSearching] = useState(false);
  const { titles, setTitles } = useReplacementTitleStore();
  const count = state.addedItems.length + state.addedLooseItems.length;
  return (
    <div className="grid gap-4">
      <div>
        <h3 className="font-semibold">Buscar productos de reemplazo</h3>
        <p className="text-sm text-slate-500">Busca y agrega los productos que el cliente quiere recibir a cambio.</p>
      </div>
      <Button type="button" variant="outline" className="w-fit" onClick={() => setSearching(true)}>
        <Search className="mr-2 h-4 w-4" />
        Buscar producto por nombre
      </Button>
      <ProductSearchDialog
        open={searching}
        onOpenChange={setSearching}
        title="Buscar producto de reemplazo"
        warehouseId={warehouseId}
        allowOverselling={allowOverselling}
        texts={replacementSearchTexts}
        cardTexts={replacementCardTexts}
        heldUnits={(row, supplierId) =>
          state.addedItems.filter((line) => line.variantId === row.id && line.supplierId === supplierId).reduce((sum, line) => sum + line.quantity, 0)
        }
        looseAvailable={(product) => looseAvailable(product, state.addedLooseItems)}
        onAddCounted={(line, title) => {
          if (state.addedItems.some((added) => isSameLine(added, line))) return toast(alreadyAddedToast);
          setTitles((known) => ({ ...known, [line.newId]: title }));
          state.addItem(line);
          toast({ ...replacementAddedToast, variant: 'success' });
        }}
        onAddLoose={(line, title) => {
          setTitles((known) => ({ ...known, [line.newId]: title }));
          state.addLooseItem(line);
          toast({ ...replacementAddedToast, variant: 'success' });
        }}
      />
      <section className="grid gap-2">
        <h3 className="font-semibold">Productos de reemplazo ({count})</h3>
        <ul className="grid gap-2">
          {state.addedItems.map((line, index) => (
            <li key={line.newId} className="flex items-center justify-between gap-3 rounded-lg border border-slate-200 p-3 dark:border-slate-800">
              <span>
                {titles[line.newId] ?? line.productId}
                <span className="ml-2 text-sm text-slate-500">x{line.quantity} — {formatMoney(line.finalPrice)}</span>
              </span>
              <Button type="button" size="icon" variant="ghost" aria-label="Quitar" onClick={() => state.removeItem(index)}>
                <Trash2 className="h-4 w-4" />
              </Button>
            </li>
          ))}
          {state.addedLooseItems.map((line, index) => (
            <li key={line.newId} className="flex items-center justify-between gap-3 rounded-lg border border-slate-200 p-3 dark:border-slate-800">
              <span>
                <Badge variant="info">SUELTO</Badge> {titles[line.newId] ?? line.productId}
                <span className="ml-2 text-sm text-slate-500">
                  {formatQuantity(line.quantity, line.unitType)} — {formatMoney(line.finalPrice)}
                </span>
              </span>
              <Button type="button" size="icon" variant="ghost" aria-label="Quitar" onClick={() => state.removeLooseItem(index)}>
                <Trash2 className="h-4 w-4" />
              </Button>
            </li>
          ))}
        </ul>
      </section>
    </div>
  );
}
