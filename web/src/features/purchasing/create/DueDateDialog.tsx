// "Agregar fecha de vencimiento": a day to pay by, with one of the supplier's
// discounts or a new one. Only the rate is kept: the amounts are worked on
// the purchase's total whenever it changes.

import { useState } from 'react';
import { localDayText, readLocalDay } from '@/lib/format/dates';
import type { DueDateChoice } from '@/domain/purchasing/purchase-figures';
import { Button } from '@/ui/button';
import { DialogFooter, Modal } from '@/ui/dialogs';
import { DateField } from '@/ui/form-pieces/DateField';
import { Tabs, TabsContent, TabsList, TabsTrigger } from '@/ui/tabs';
import { emptyDiscountText, NewDiscountFields, readNewDiscount, SupplierDiscountList, useSupplierDiscounts, type NewDiscountText } from './discount-fields';

export type DueDateEntry = Omit<DueDateChoice, 'id'>;

export function AddDueDateDialog({ open, onOpenChange, supplierId, onAdd }: { open: boolean; onOpenChange: (open: boolean) => void; supplierId?: string; onAdd: (entry: DueDateEntry) => void }) {
  const today = localDayText(new Date());
  const supplier = useSupplierDiscounts(supplierId, open);
  const [tab, setTab] = useState<'supplier' | 'new'>('supplier');
  const [chosenId, setChosenId] = useState<string | null>(null);
  const [text, setText] = useState<NewDiscountText>(emptyDiscountText);
  const [day, setDay] = useState(today);
  // The first of the supplier's discounts is chosen until another is.
  const chosen = supplier.discounts.find((discount) => discount.id === chosenId) ?? supplier.discounts[0];
  const date = day >= today ? readLocalDay(day) : null;
  const reading = readNewDiscount(text);
  const entry: DueDateEntry | null = !date
    ? null
    : tab === 'supplier'
      ? chosen
        ? { dueDate: date, supplierDiscountId: chosen.id, discountName: chosen.name, discountRate: Number(chosen.rate) }
        : null
      : 'rate' in reading
        ? { dueDate: date, supplierDiscountId: null, discountName: reading.name, discountRate: reading.rate }
        : null;
  const close = (next: boolean) => {
    if (!next) {
      setTab('supplier');
      setChosenId(null);
      setText(emptyDiscountText);
      setDay(localDayText(new Date()));
    }
    onOpenChange(next);
  };
  return (
    <Modal open={open} onOpenChange={close} title="Agregar fecha de vencimiento">
      <div className="grid w-[min(480px,90vw)] gap-4">
        <Tabs value={tab} onValueChange={(value) => setTab(value as 'supplier' | 'new')}>
          <TabsList>
            <TabsTrigger value="supplier">Descuento del proveedor</TabsTrigger>
            <TabsTrigger value="new">Nuevo descuento</TabsTrigger>
          </TabsList>
          <TabsContent value="supplier" className="pt-3">
            <SupplierDiscountList discounts={supplier.discounts} loading={supplier.loading} failed={supplier.failed} chosenId={chosen?.id ?? null} onChoose={(discount) => setChosenId(discount.id)} />
          </TabsContent>
          <TabsContent value="new" className="pt-3">
            <NewDiscountFields value={text} onChange={setText} />
          </TabsContent>
        </Tabs>
        <DateField label="Seleccione una fecha de vencimiento" placeholder="Seleccione una fecha de vencimiento" value={day} min={today} onChange={setDay} />
        <DialogFooter>
          <Button
            disabled={!entry}
            onClick={() => {
              if (!entry) return;
              onAdd(entry);
              close(false);
            }}
          >
            Agregar fecha de vencimiento
          </Button>
        </DialogFooter>
      </div>
    </Modal>
  );
}
