// The buyer's two answers to a price update. Neither dialog closes while its
// call runs, so a second click or an Escape cannot leave a half answer.

import { useState } from 'react';
import { Button, LoadingButton } from '@/ui/button';
import { cn } from '@/ui/cn';
import { DialogFooter, Modal } from '@/ui/dialogs';
import { Textarea } from '@/ui/fields';
import { counted } from '@/domain/b2b/import-conflicts';

export function ApplyUpdateDialog({ open, onOpenChange, supplierName, variantsCount, running, onConfirm }: { open: boolean; onOpenChange: (open: boolean) => void; supplierName: string; variantsCount: number; running: boolean; onConfirm: () => void }) {
  return (
    <Modal open={open} onOpenChange={(next) => running || onOpenChange(next)} title="Aplicar actualización de precios" subtitle={`Vas a aplicar los cambios de precios de ${supplierName} a ${counted(variantsCount, 'variante')} de tu catálogo.`}>
      <div className="grid max-w-lg gap-3 text-sm">
        <p className="font-medium">Elegí cuándo aplicar los cambios:</p>
        <label className="flex cursor-pointer gap-3 rounded-md border border-sky-400 bg-sky-50 p-3 dark:bg-sky-950">
          <input type="radio" name="apply-when" checked readOnly className="mt-1" />
          <span>
            <span className="block font-medium">Aplicar ahora</span>
            <span className="text-slate-500">Los precios se actualizan inmediatamente en tus productos</span>
          </span>
        </label>
        <label className={cn('flex gap-3 rounded-md border border-slate-200 p-3 opacity-60 dark:border-slate-700')}>
          <input type="radio" name="apply-when" disabled className="mt-1" />
          <span>
            <span className="block font-medium">
              Programar para más tarde <span className="ml-1 rounded bg-slate-100 px-1.5 py-0.5 text-xs dark:bg-slate-800">Próximamente</span>
            </span>
            <span className="text-slate-500">Elegí una fecha y hora para aplicar los cambios</span>
          </span>
        </label>
      </div>
      <DialogFooter>
        <Button variant="outline" disabled={running} onClick={() => onOpenChange(false)}>
          Cancelar
        </Button>
        <LoadingButton loading={running} onClick={onConfirm}>
          Confirmar
        </LoadingButton>
      </DialogFooter>
    </Modal>
  );
}

export function IgnoreUpdateDialog({ open, onOpenChange, supplierName, variantsCount, running, onConfirm }: { open: boolean; onOpenChange: (open: boolean) => void; supplierName: string; variantsCount: number; running: boolean; onConfirm: (reason: string) => void }) {
  const [reason, setReason] = useState('');
  return (
    <Modal open={open} onOpenChange={(next) => running || onOpenChange(next)} title="¿Ignorar actualización de precios?" subtitle={`Vas a descartar los cambios de precios de ${supplierName} que afectan a ${counted(variantsCount, 'variante')} de tu catálogo.`}>
      <div className="grid max-w-lg gap-3 text-sm">
        <p className="rounded-md border border-amber-300 bg-amber-50 p-3 text-amber-800 dark:bg-amber-950 dark:text-amber-200">
          Los precios NO se actualizarán y la actualización será marcada como ignorada. Podés aplicarla más tarde si cambiás de opinión.
        </p>
        <label className="grid gap-1">
          <span className="font-medium">Razón (opcional)</span>
          <Textarea value={reason} onChange={(event) => setReason(event.target.value)} rows={3} placeholder="Ej: Precios no competitivos, ya negociados otros precios, etc." />
        </label>
      </div>
      <DialogFooter>
        <Button variant="outline" disabled={running} onClick={() => onOpenChange(false)}>
          Cancelar
        </Button>
        <LoadingButton variant="destructive" loading={running} onClick={() => onConfirm(reason)}>
          Ignorar actualización
        </LoadingButton>
      </DialogFooter>
    </Modal>
  );
}
