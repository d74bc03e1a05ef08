// "Elegir fecha de entrega": the day the supplier confirmed, today or the
// request's stored day to begin with. The day goes as its local noon, so no
// zone moves it to the day before.

import { useState } from 'react';
import { localDayText, toLocalIsoString, readDay } from '@/lib/format/dates';
import { Button, LoadingButton } from '@/ui/button';
import { DialogFooter, Modal } from '@/ui/dialogs';
import { DateField } from '@/ui/form-pieces/DateField';

export function DeliveryDateDialog({ open, onOpenChange, stored, busy, onChoose }: { open: boolean; onOpenChange: (open: boolean) => void; stored: string | null | undefined; busy: boolean; onChoose: (deliveryDate: string) => void }) {
  const [day, setDay] = useState(() => localDayText(readDay(stored) ?? new Date()));
  const chosen = readDay(day);
  return (
    <Modal open={open} onOpenChange={onOpenChange} title="Elegir fecha de entrega">
      <div className="grid w-[min(380px,90vw)] gap-3">
        <DateField label="Fecha de entrega" placeholder="Fecha de entrega..." value={day} onChange={setDay} />
        <DialogFooter>
          <Button variant="outline" onClick={() => onOpenChange(false)}>
            Cancelar
          </Button>
          <LoadingButton loading={busy} disabled={!chosen} onClick={() => chosen && onChoose(toLocalIsoString(chosen))}>
            Terminar
          </LoadingButton>
        </DialogFooter>
      </div>
    </Modal>
  );
}
