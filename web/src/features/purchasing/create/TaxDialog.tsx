// "Agregar impuesto": a tax of the invoice besides IVA and IIBB. Its rate is
// read like the discounts', so "1.5" and "1,5" are both 1,5 %.

import { useState } from 'react';
import { readTaxRate } from '@/domain/purchasing/rates';
import { Modal } from '@/ui/dialogs';
import { Input } from '@/ui/input';
import { AddFooter } from './AddFooter';
import { RateInput } from './discount-fields';

export function AddTaxDialog({ open, onOpenChange, onAdd }: { open: boolean; onOpenChange: (open: boolean) => void; onAdd: (tax: { type: string; percentage: number }) => void }) {
  const [name, setName] = useState('');
  const [rate, setRate] = useState('');
  const reading = readTaxRate(rate);
  const entry = name.trim() && reading.rate !== undefined ? { type: name.trim(), percentage: reading.rate } : null;
  const close = (next: boolean) => {
    if (!next) {
      setName('');
      setRate('');
    }
    onOpenChange(next);
  };
  return (
    <Modal open={open} onOpenChange={close} title="Agregar impuesto">
      <div className="grid w-[min(440px,90vw)] gap-3">
        <Input label="Nombre" squared aria-label="Nombre" placeholder="Nombre del impuesto..." value={name} onChange={(event) => setName(event.target.value)} />
        <RateInput label="Porcentaje" placeholder="Porcentaje del impuesto..." value={rate} onChange={setRate} error={rate.trim() ? reading.error : undefined} />
        <AddFooter entry={entry} onAdd={onAdd} onClose={() => close(false)}>
          Agregar impuesto
        </AddFooter>
      </div>
    </Modal>
  );
}
