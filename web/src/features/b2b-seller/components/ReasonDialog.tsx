// "Motivo (opcional)" before a move that refuses or cancels something; the
// typed text starts empty each time the dialog opens.

import { useEffect, useState } from 'react';
import { Button, LoadingButton } from '@/ui/button';
import { DialogFooter, Modal } from '@/ui/dialogs';
import { Textarea } from '@/ui/fields';

export type ReasonDialogProps = {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  title: string;
  description: string;
  placeholder: string;
  confirmText: string;
  busy: boolean;
  onConfirm: (reason: string) => void;
};

export function ReasonDialog({ open, onOpenChange, title, description, placeholder, confirmText, busy, onConfirm }: ReasonDialogProps) {
  const [reason, setReason] = useState('');
  useEffect(() => {
    if (open) setReason('');
  }, [open]);
  return (
    <Modal open={open} onOpenChange={(next) => busy || onOpenChange(next)} title={title} subtitle={description}>
      <label className="grid w-[min(28rem,85vw)] gap-1 text-sm font-medium">
        Motivo (opcional)
        <Textarea rows={3} value={reason} onChange={(event) => setReason(event.target.value)} placeholder={placeholder} />
      </label>
      <DialogFooter>
        <Button variant="outline" disabled={busy} onClick={() => onOpenChange(false)}>
          Volver
        </Button>
        <LoadingButton variant="destructive" loading={busy} onClick={() => onConfirm(reason)}>
          {confirmText}
        </LoadingButton>
      </DialogFooter>
    </Modal>
  );
}
