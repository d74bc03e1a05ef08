// "Agregar descuento" (a discount printed on the invoice, for every product or
// the ones picked) and "Agregar producto al descuento {name}".

import { useState } from 'react';
import type { PurchaseFormItem } from '@/domain/purchasing/purchase-figures';
import { Modal } from '@/ui/dialogs';
import { Checkbox } from '@/ui/fields';
import { Input } from '@/ui/input';
import { AddFooter } from './AddFooter';
import { emptyDiscountText, NewDiscountFields, readNewDiscount, type NewDiscountText } from './discount-fields';
import { itemTitle } from './item-text';

/** "Buscar producto" over the purchase's items, each with a checkbox. */
function ItemChecklist({ items, chosen, onChange }: { items: readonly PurchaseFormItem[]; chosen: string[]; onChange: (ids: string[]) => void }) {
  const [text, setText] = useState('');
  const shown = items.filter((item) => itemTitle(item).toLowerCase().includes(text.trim().toLowerCase()));
  return (
    <div className="grid gap-2">
      <Input kind="search" squared label="Buscar producto" aria-label="Buscar producto" placeholder="Nombre del producto..." value={text} onChange={(event) => setText(event.target.value)} />
      <p className="text-sm text-slate-500">Selecciona los productos a los que se le aplicará el descuento</p>
      {shown.length === 0 ? (
        <p className="text-sm text-slate-500">No se encontró el producto...</p>
      ) : (
        <ul className="grid max-h-56 gap-1 overflow-auto">
          {shown.map((item) => (
            <li key={item.newId}>
              <label className="flex items-center gap-2 text-sm">
                <Checkbox
                  checked={chosen.includes(item.newId)}
                  onCheckedChange={(checked) => onChange(checked === true ? [...chosen, item.newId] : chosen.filter((id) => id !== item.newId))}
                />
                {itemTitle(item)}
              </label>
            </li>
          ))}
        </ul>
      )}
    </div>
  );
}

export function AddInvoiceDiscountDialog({ open, onOpenChange, items, onAdd }: {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  items: readonly PurchaseFormItem[];
  /** `itemIds` absent: every product. */
  onAdd: (discount: { name: string; rate: number }, itemIds?: string[]) => void;
}) {
  const [text, setText] = useState<NewDiscountText>(emptyDiscountText);
  const [toAll, setToAll] = useState(true);
  const [chosen, setChosen] = useState<string[]>([]);
  const reading = readNewDiscount(text);
  const entry = 'rate' in reading && (toAll || chosen.length > 0) ? { discount: reading, itemIds: toAll ? undefined : chosen } : null;
  const close = (next: boolean) => {
    if (!next) {
      setText(emptyDiscountText);
      setToAll(true);
      setChosen([]);
    }
    onOpenChange(next);
  };
  return (
    <Modal open={open} onOpenChange={close} title="Agregar descuento">
      <div className="grid w-[min(480px,90vw)] gap-4">
        <NewDiscountFields value={text} onChange={setText} />
        <label className="flex items-center gap-2 text-sm">
          <Checkbox checked={toAll} onCheckedChange={(checked) => setToAll(checked === true)} />
          Aplica a todos los productos
        </label>
        {!toAll && <ItemChecklist items={items} chosen={chosen} onChange={setChosen} />}
        <AddFooter entry={entry} onAdd={({ discount, itemIds }) => onAdd(discount, itemIds)} onClose={() => close(false)}>
          Agregar descuento
        </AddFooter>
      </div>
    </Modal>
  );
}

export function AddItemsToDiscountDialog({ open, onOpenChange, discountName, items, onAdd }: { open: boolean; onOpenChange: (open: boolean) => void; discountName: string; items: readonly PurchaseFormItem[]; onAdd: (itemIds: string[]) => void }) {
  const [chosen, setChosen] = useState<string[]>([]);
  const close = (next: boolean) => {
    if (!next) setChosen([]);
    onOpenChange(next);
  };
  return (
    <Modal open={open} onOpenChange={close} title={`Agregar producto al descuento ${discountName}`}>
      <div className="grid w-[min(480px,90vw)] gap-4">
        <ItemChecklist items={items} chosen={chosen} onChange={setChosen} />
        <AddFooter entry={chosen.length > 0 ? chosen : null} onAdd={onAdd} onClose={() => close(false)}>
          Agregar productos
        </AddFooter>
      </div>
    </Modal>
  );
}
