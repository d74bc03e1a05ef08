// "Agregar descuento extra" (a discount refunded at the end of the period, on
// the subtotal chosen) and the "Monto extra" dialog.

import { useState } from 'react';
import { formatMoney, parseMoney, toCents } from '@/lib/format/money';
import type { ExtraDiscountBase, ExtraDiscountChoice, PurchaseFigures } from '@/domain/purchasing/purchase-figures';
import { cn } from '@/ui/cn';
import { Modal } from '@/ui/dialogs';
import { CurrencyInput } from '@/ui/fields';
import { AddFooter } from './AddFooter';
import { DiscountSourceTabs, useDiscountSource } from './discount-fields';

export type ExtraDiscountEntry = Omit<ExtraDiscountChoice, 'id'>;

const baseChoices: { base: ExtraDiscountBase; label: string; note?: string; amount: (figures: PurchaseFigures) => number }[] = [
  { base: 'subtotal', label: 'Subtotal costo base', amount: (figures) => figures.subtotal },
  { base: 'finalCost', label: 'Subtotal costo final', note: '(con descuentos)', amount: (figures) => figures.finalCost },
  { base: 'totalWithTaxes', label: 'Subtotal costo final', note: '(con impuestos)', amount: (figures) => figures.totalAmountWithTaxes },
];

export function AddExtraDiscountDialog({ open, onOpenChange, supplierId, figures, onAdd }: { open: boolean; onOpenChange: (open: boolean) => void; supplierId?: string; figures: PurchaseFigures; onAdd: (entry: ExtraDiscountEntry) => void }) {
  const source = useDiscountSource(supplierId, open);
  const [base, setBase] = useState<ExtraDiscountBase>('subtotal');
  const entry: ExtraDiscountEntry | null = source.picked ? { base, discountName: source.picked.discountName, discountRate: source.picked.discountRate } : null;
  const close = (next: boolean) => {
    if (!next) {
      setBase('subtotal');
      source.reset();
    }
    onOpenChange(next);
  };
  return (
    <Modal open={open} onOpenChange={close} title="Agregar descuento extra">
      <div className="grid w-[min(520px,90vw)] gap-4">
        <div role="radiogroup" aria-label="Subtotal del descuento" className="grid gap-2">
          <span className="text-sm font-medium">Elige un subtotal sobre el cual se aplicará el descuento:</span>
          {baseChoices.map((choice) => (
            <label key={choice.base} className={cn('flex cursor-pointer items-center gap-2 rounded-md border px-3 py-2 text-sm', base === choice.base ? 'border-sky-500 bg-sky-50 dark:bg-sky-950' : 'border-slate-200 dark:border-slate-800')}>
              <input type="radio" name="extra-discount-base" checked={base === choice.base} onChange={() => setBase(choice.base)} />
              <span>
                {choice.label} {choice.note && <span className="text-slate-500">{choice.note}</span>}
              </span>
              <span className="ml-auto font-medium">{formatMoney(choice.amount(figures))}</span>
            </label>
          ))}
        </div>
        <DiscountSourceTabs source={source} namePlaceholder="Nombre del descuento" ratePlaceholder="Porcentaje del descuento" />
        <AddFooter entry={entry} onAdd={onAdd} onClose={() => close(false)}>
          Agregar descuento extra
        </AddFooter>
      </div>
    </Modal>
  );
}

export function ExtraAmountDialog({ open, onOpenChange, onAdd }: { open: boolean; onOpenChange: (open: boolean) => void; onAdd: (amount: number) => void }) {
  const [text, setText] = useState('');
  const amount = text.trim() ? parseMoney(text) : undefined;
  const entry = amount !== undefined && Number.isFinite(amount) && toCents(amount) > 0 ? amount : null;
  const close = (next: boolean) => {
    if (!next) setText('');
    onOpenChange(next);
  };
  return (
    <Modal open={open} onOpenChange={close} title="Agregar descuento extra">
      <div className="grid w-[min(440px,90vw)] gap-3">
        <CurrencyInput label="Monto extra" squared placeholder="Ingrese el monto extra..." value={text} decimalsLimit={2} allowNegative={false} onValueChange={(value) => setText(value ?? '')} />
        <AddFooter entry={entry} onAdd={onAdd} onClose={() => close(false)}>
          Agregar monto extra
        </AddFooter>
      </div>
    </Modal>
  );
}
