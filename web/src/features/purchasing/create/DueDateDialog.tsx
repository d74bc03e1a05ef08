// "Agregar fecha de vencimiento": a day to pay by, with one of the supplier's
// discounts or a new one. Only the rate is kept: the amounts are worked on
// the purchase's total whenever it changes.

import { useState } from 'react';
import { localDayText, readDay } from '@/lib/format/dates';
import type { DueDateChoice } from '@/domain/purchasing/purchase-figures';
import { Modal } from '@/ui/dialogs';
import { DateField } from '@/ui/form-pieces/DateField';
import { AddFooter } from './AddFooter';
import { DiscountSourceTabs, useDiscountSource } from './discount-fields';

export type DueDateEntry = Omit<DueDateChoice, 'id'>;

export function AddDueDateDialog({ open, onOpenChange, supplierId, onAdd }: { open: boolean; onOpenChange: (open: boolean) => void; supplierId?: string; onAdd: (entry: DueDateEntry) => void }) {
  const today = localDayText(new Date());
  const source = useDiscountSource(supplierId, open);
  const [day, setDay] = useState(today);
  // No day before today.
  const date = day >= today ? readDay(day) : null;
  const entry: DueDateEntry | null = date && source.picked ? { dueDate: date, ...source.picked } : null;
  const close = (next: boolean) => {
    if (!next) {
      source.reset();
      setDay(localDayText(new Date()));
    }
    onOpenChange(next);
  };
  return (
    <Modal open={open} onOpenChange={close} title="Agregar fecha de vencimiento">
      <div className="grid w-[min(480px,90vw)] gap-4">
        <DiscountSourceTabs source={source} />
        <DateField label="Seleccione una fecha de vencimiento" placeholder="Seleccione una fecha de vencimiento" value={day} min={today} onChange={setDay} />
        <AddFooter entry={entry} onAdd={onAdd} onClose={() => close(false)}>
          Agregar fecha de vencimiento
        </AddFooter>
      </div>
    </Modal>
  );
}
