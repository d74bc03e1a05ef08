// Fields and the footer the scheme dialogs and margin fields share.

import { forwardRef } from 'react';
import { Button } from '@/ui/button';
import { DialogFooter } from '@/ui/dialogs';
import { Input, type InputProps } from '@/ui/input';

/** A typed percentage: text, so "2,5" and "2.5" both reach the percentage reader. */
export const PercentInput = forwardRef<HTMLInputElement, InputProps>((props, ref) => (
  <Input ref={ref} inputMode="decimal" squared autoComplete="off" {...props} />
));
PercentInput.displayName = 'PercentInput';

export function CloseOrAddFooter({ onClose }: { onClose: () => void }) {
  return (
    <DialogFooter>
      <Button variant="outline" onClick={onClose}>
        Cerrar
      </Button>
      <Button type="submit">Agregar</Button>
    </DialogFooter>
  );
}
