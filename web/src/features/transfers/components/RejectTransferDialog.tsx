// "Rechazar transferencia": the reason, sent as typed (an empty one as "No hay razón especificada").

import { useState } from 'react';
import { LoadingButton } from '@/ui/button';
import { DialogFooter, Modal } from '@/ui/dialogs';
import { Textarea } from '@/ui/fields';

export function RejectTransferDialog({ open, onOpenChange, onReject, running }: { open: boolean; onOpenChange: (open: boolean) => void; onReject: (reason: string) => Promise<boolean>; running: boolean }) {
  const [reason, setReason] = useState('');
  return (
    <Modal open={open} onOpenChange={onOpenChange} title="Rechazar transferencia">
      <div className="grid w-[min(32rem,85vw)] gap-2">
        <label htmlFor="reject-reason" className="text-sm text-slate-700 dark:text-slate-300">
          Por favor, escriba una razón por la cual desea rechazar esta transferencia:
        </label>
        <Textarea id="reject-reason" value={reason} onChange={(event) => setReason(event.target.value)} />
      </div>
      <DialogFooter>
        <LoadingButton
          variant="destructive"
          loading={running}
          onClick={async () => {
            if (await onReject(reason)) onOpenChange(false);
          }}
        >
          Rechazar
        </LoadingButton>
      </DialogFooter>
    </Modal>
  );
}
