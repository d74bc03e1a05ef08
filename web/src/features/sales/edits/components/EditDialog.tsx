// The frame every order edit shares: the pencil that opens it, the dialog and
// "Modificar", disabled while its call runs. The dialog closes after the
// attempt, whatever the answer; the toast tells which.

import { Pencil } from 'lucide-react';
import { useEffect, type ReactNode } from 'react';
import type { SalesOrder } from '@/services/sales/sales-order';
import { useEditOrderStore } from '../edit-order-store';
import { Button, LoadingButton } from '@/ui/button';
import { DialogFooter, Modal } from '@/ui/dialogs';

export function EditDialog({
  order,
  open,
  onOpenChange,
  label,
  title,
  children,
  confirmText = 'Modificar',
  blocked = false,
  pending,
  onConfirm,
}: {
  order: SalesOrder;
  open: boolean;
  onOpenChange: (open: boolean) => void;
  /** The pencil's accessible name. */
  label: string;
  title: string;
  children: ReactNode;
  confirmText?: string;
  blocked?: boolean;
  pending: boolean;
  onConfirm: () => void;
}) {
  // The dialogs share the edit store: it holds the order while one is open.
  useEffect(() => {
    if (open) useEditOrderStore.getState().setEditOrder(order);
    else useEditOrderStore.getState().cleanEditOrder();
  }, [open, order]);
  return (
    <>
      <Button type="button" size="icon" variant="ghost" aria-label={label} title={label} className="h-7 w-7" onClick={() => onOpenChange(true)}>
          <Pencil className="h-4 w-4" />
      </Button>
      <Modal open={open} onOpenChange={(next) => !pending && onOpenChange(next)} title={title}>
        <div className="grid w-[min(30rem,85vw)] gap-4 text-sm">{children}</div>
        <DialogFooter>
          <Button type="button" variant="outline" disabled={pending} onClick={() => onOpenChange(false)}>
            Cancelar
          </Button>
          <LoadingButton type="button" loading={pending} disabled={blocked || pending} onClick={onConfirm}>
            {confirmText}
          </LoadingButton>
        </DialogFooter>
      </Modal>
    </>
  );
}
