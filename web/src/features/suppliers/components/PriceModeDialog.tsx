// How a connected large supplier's price updates reach the imported products.

import { useState } from 'react';
import type { PriceUpdateMode } from '@/services/catalog/catalog-lists';
import { Button, LoadingButton } from '@/ui/button';
import { DialogFooter, Modal } from '@/ui/dialogs';
import { cn } from '@/ui/cn';
import { usePriceUpdateMode } from '../hooks/use-supplier-writes';

const choices = [
  { mode: 'auto', title: 'Automático', text: 'Los cambios se aplican automáticamente a tus productos importados sin necesidad de intervención' },
  { mode: 'manual', title: 'Manual', text: 'Recibís una notificación y decidís cuándo aplicar los cambios a tus productos' },
] as const;

export function PriceModeDialog({ open, onOpenChange, name, bigSupplierId, current }: { open: boolean; onOpenChange: (open: boolean) => void; name: string; bigSupplierId: string; current: PriceUpdateMode }) {
  const [chosen, setChosen] = useState<PriceUpdateMode>(current);
  const save = usePriceUpdateMode(() => onOpenChange(false));
  return (
    <Modal open={open} onOpenChange={(next) => !save.isPending && onOpenChange(next)} title="Configuración de precios">
      <div className="grid max-w-lg gap-3 text-sm">
        <p>Cuando {name} publique una actualización de precios, serás notificado y podrás elegir cómo aplicar esos cambios a los productos que importaste.</p>
        <p className="font-medium">Elegí cómo querés manejar las actualizaciones:</p>
        {choices.map((choice) => (
          <button
            key={choice.mode}
            type="button"
            role="radio"
            aria-checked={chosen === choice.mode}
            onClick={() => setChosen(choice.mode)}
            className={cn('rounded-lg border p-3 text-left', chosen === choice.mode ? 'border-slate-900 bg-slate-50 dark:border-slate-100 dark:bg-slate-900' : 'border-slate-200')}
          >
            <span className="block font-medium">{choice.title}</span>
            <span className="text-slate-500">{choice.text}</span>
          </button>
        ))}
        <DialogFooter>
          <Button variant="outline" onClick={() => onOpenChange(false)}>
            Cancelar
          </Button>
          <LoadingButton
            loading={save.isPending}
            onClick={() => {
              // The same mode again changes nothing: nothing is sent.
              if (chosen === current || chosen === 'review') return onOpenChange(false);
              save.mutate({ bigSupplierId, mode: chosen });
            }}
          >
            Guardar
          </LoadingButton>
        </DialogFooter>
      </div>
    </Modal>
  );
}
