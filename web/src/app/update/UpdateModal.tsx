// The blocking update notice: covers the whole window, cannot be dismissed and
// keeps the focus inside, so nothing else is used until the program updates.
import * as DialogPrimitive from '@radix-ui/react-dialog';
import { Loader2 } from 'lucide-react';
import { useState } from 'react';
import { relaunch } from '@/platform/process';
import type { Update } from '@/platform/updater';

const keepOpen = (event: Event) => event.preventDefault();

/**
 * `onDone` runs once the update is installed and the restart asked for (the
 * old process may still be painting); by default the page goes to "/".
 */
export function UpdateModal({ update, onDone = () => window.location.assign('/') }: { update: Update; onDone?: () => void }) {
  const [working, setWorking] = useState(false);

  const install = async () => {
    setWorking(true);
    try {
      await update.downloadAndInstall();
      await relaunch();
      onDone();
    } catch (error) {
      console.error('Error al descargar la actualización:', error);
      setWorking(false);
    }
  };

  return (
    <DialogPrimitive.Root open>
      <DialogPrimitive.Portal>
        <DialogPrimitive.Overlay className="fixed inset-0 z-[1000] bg-black/75" />
        <DialogPrimitive.Content
          onEscapeKeyDown={keepOpen}
          onPointerDownOutside={keepOpen}
          onInteractOutside={keepOpen}
          className="fixed left-1/2 top-1/2 z-[1000] flex w-[min(32rem,92vw)] -translate-x-1/2 -translate-y-1/2 flex-col items-center gap-4 rounded-lg bg-white p-8 text-center shadow-xl"
        >
          <DialogPrimitive.Title className="text-xl font-semibold">¡Hay una actualización disponible!</DialogPrimitive.Title>
          <DialogPrimitive.Description className="text-sm text-slate-600">
            En el equipo de Quor estamos trabajando constantemente para mejorar tu experiencia. Esta nueva versión incluye
            mejoras en el rendimiento, correcciones de errores y nuevas funcionalidades que te ayudarán a potenciar tu negocio
            al máximo.
          </DialogPrimitive.Description>
          <button
            type="button"
            onClick={() => void install()}
            disabled={working}
            aria-busy={working}
            className="inline-flex min-w-36 items-center justify-center rounded-full bg-slate-900 px-6 py-2 text-sm font-medium text-white disabled:opacity-70"
          >
            {working ? <Loader2 className="h-5 w-5 animate-spin" aria-label="Actualizando" /> : 'Actualizar'}
          </button>
          <p className="text-xs text-slate-500">Actualiza a Quor v{update.version} para continuar</p>
        </DialogPrimitive.Content>
      </DialogPrimitive.Portal>
    </DialogPrimitive.Root>
  );
}
