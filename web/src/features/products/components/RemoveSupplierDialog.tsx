// "Eliminar proveedor" on the edit page: re-assign its stock to the first
// supplier left, or delete it with its stock and prices.

import { useState } from 'react';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { LoadingButton, Button } from '@/ui/button';
import { Modal } from '@/ui/dialogs';
import type { SupplierEntry } from '../logic/product-payloads';

export function RemoveSupplierDialog({ onClose, onRemove }: { entry: SupplierEntry; onClose: () => void; onRemove: (reassign: boolean) => Promise<boolean> }) {
  const [reassign, setReassign] = useState(true);
  const [busy, setBusy] = useState(false);
  const remove = useSingleFlight(async () => {
    setBusy(true);
    try {
      if (await onRemove(reassign)) onClose();
    } finally {
      setBusy(false);
    }
  });
  return (
    <Modal open onOpenChange={(open) => !open && !busy && onClose()} title="Eliminar proveedor">
      <div className="grid w-[min(30rem,90vw)] gap-3 text-sm">
        <p>Seleccione una de las siguientes opciones:</p>
        <label className="flex gap-2">
          <input type="radio" name="reassign" checked={reassign} onChange={() => setReassign(true)} />
          <span><strong>Re-asignar y borrar</strong><br />Esta opción borra el proveedor, y su stock (si tiene) se reasignará automáticamente al proveedor con mayor prioridad.</span>
        </label>
        <label className="flex gap-2">
          <input type="radio" name="reassign" checked={!reassign} onChange={() => setReassign(false)} />
          <span><strong>Eliminar definitivamente</strong><br />Esta opción elimina al proveedor, y también se eliminarán su stock y sus precios asociados <strong>sin re-asignación.</strong></span>
        </label>
        <div className="flex justify-end gap-2">
          <Button variant="outline" disabled={busy} onClick={onClose}>Cancelar</Button>
          <LoadingButton variant="destructive" loading={busy} onClick={() => void remove()}>Elimnar proveedor</LoadingButton>
        </div>
      </div>
    </Modal>
  );
}
