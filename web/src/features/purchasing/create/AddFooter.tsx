// The footer of the purchase's "Agregar ..." dialogs: one button, held until
// what was typed or chosen reads, that hands it over and closes the dialog.

import type { ReactNode } from 'react';
import { Button } from '@/ui/button';
import { DialogFooter } from '@/ui/dialogs';

export function AddFooter<Entry>({ entry, onAdd, onClose, children }: { entry: Entry | null; onAdd: (entry: Entry) => void; onClose: () => void; children: ReactNode }) {
  return (
    <DialogFooter>
      <Button
        disabled={entry === null}
        onClick={() => {
          if (entry === null) return;
          onAdd(entry);
          onClose();
        }}
      >
        {children}
      </Button>
    </DialogFooter>
  );
}
