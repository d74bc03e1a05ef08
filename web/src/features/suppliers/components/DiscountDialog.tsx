// "Agregar descuento": a named rate from 0 to 100 %.

import { useState } from 'react';
import { Button } from '@/ui/button';
import { DialogFooter, Modal } from '@/ui/dialogs';
import { Input } from '@/ui/input';
import { newId, readDiscountRate, required, type DiscountValue } from '../logic/supplier-form';

export function DiscountDialog({ onClose, onAdd }: { onClose: () => void; onAdd: (discount: DiscountValue) => void }) {
  const [name, setName] = useState('');
  const [rate, setRate] = useState('');
  const [nameTouched, setNameTouched] = useState(false);
  const [rateTouched, setRateTouched] = useState(false);
  const read = readDiscountRate(rate);
  const nameError = name.trim() ? undefined : required;
  const rateError = 'error' in read ? read.error : undefined;
  return (
    <Modal open onOpenChange={(open) => !open && onClose()} title="Agregar descuento">
      <div className="grid w-[400px] max-w-full gap-3">
        <Input squared id="discount-name" label="Nombre del descuento" required value={name} onChange={(event) => { setName(event.target.value); setNameTouched(true); }} errors={nameTouched && nameError ? [nameError] : []} />
        <Input
          squared
          id="discount-rate"
          label="Porcentaje del descuento (%)"
          required
          inputMode="decimal"
          placeholder="Porcentaje del descuento"
          value={rate}
          onChange={(event) => { setRate(event.target.value); setRateTouched(true); }}
          errors={rateTouched && rateError ? [rateError] : []}
        />
        <DialogFooter>
          <Button variant="outline" onClick={onClose}>
            Cancelar
          </Button>
          <Button disabled={Boolean(nameError || rateError)} onClick={() => 'rate' in read && onAdd({ id: newId(), discountName: name.trim(), discount: read.rate })}>
            Agregar
          </Button>
        </DialogFooter>
      </div>
    </Modal>
  );
}
