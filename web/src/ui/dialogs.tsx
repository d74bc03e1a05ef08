// Dialogs and page headings: `Modal`, `InfoDialog`, `PageHeader`, `Breadcrumbs`.

import * as DialogPrimitive from '@radix-ui/react-dialog';
import { ArrowLeft, Info, X } from 'lucide-react';
import { useState, type HTMLAttributes, type ReactNode } from 'react';
import { Link, useNavigate } from 'react-router';
import { Button } from './button';
import { cn } from './cn';

export function DialogHeader({ className, ...props }: HTMLAttributes<HTMLDivElement>) {
  return <div className={cn('flex flex-col gap-1.5 text-center sm:text-left', className)} {...props} />;
}

export function DialogFooter({ className, ...props }: HTMLAttributes<HTMLDivElement>) {
  return <div className={cn('flex flex-col-reverse gap-2 sm:flex-row sm:justify-end', className)} {...props} />;
}

/** The corner cross of dialogs and sheets, named "Cerrar" for screen readers. */
export function DialogCloseButton({ className }: { className?: string }) {
  return (
    <DialogPrimitive.Close className={cn('absolute right-4 top-4 rounded-md opacity-70 hover:opacity-100', className)}>
      <X className="h-4 w-4" />
      <span className="sr-only">Cerrar</span>
    </DialogPrimitive.Close>
  );
}

/**
 * The address search's suggestions are drawn on the page body, outside the
 * dialog: choosing one must not close the dialog that holds the search.
 */
function keepForAddressSuggestions(event: { target: EventTarget | null; preventDefault: () => void }) {
  if (event.target instanceof Element && event.target.closest('.pac-container')) event.preventDefault();
}

export function Modal({ open, onOpenChange, title, subtitle, children }: { open: boolean; onOpenChange: (open: boolean) => void; title: ReactNode; subtitle?: ReactNode; children: ReactNode }) {
  return (
    <DialogPrimitive.Root open={open} onOpenChange={onOpenChange}>
      <DialogPrimitive.Portal>
        <DialogPrimitive.Overlay className="fixed inset-0 z-50 bg-black/40" />
        <DialogPrimitive.Content
          onInteractOutside={keepForAddressSuggestions}
          className="fixed left-1/2 top-1/2 z-50 grid max-h-[90vh] w-max max-w-[95vw] -translate-x-1/2 -translate-y-1/2 gap-4 overflow-auto rounded-lg bg-white p-6 shadow-xl dark:bg-slate-900 dark:text-slate-100"
        >
          <DialogHeader>
            <DialogPrimitive.Title className="text-lg font-semibold">{title}</DialogPrimitive.Title>
            {subtitle ? <DialogPrimitive.Description className="text-sm text-slate-500 dark:text-slate-400">{subtitle}</DialogPrimitive.Description> : <DialogPrimitive.Description className="sr-only">{title}</DialogPrimitive.Description>}
          </DialogHeader>
          {children}
          <DialogCloseButton />
        </DialogPrimitive.Content>
      </DialogPrimitive.Portal>
    </DialogPrimitive.Root>
  );
}

export function InfoDialog({ open, onOpenChange, title, body }: { open: boolean; onOpenChange: (open: boolean) => void; title?: string; body?: ReactNode }) {
  return (
    <Modal open={open} onOpenChange={onOpenChange} title={title ? `Información sobre ${title}` : 'Información'}>
      <div className="max-w-xl text-sm text-slate-700 dark:text-slate-300">{body ?? 'No hay información para mostrar aún :('}</div>
    </Modal>
  );
}

export function PageHeader({ title, subtitle, infoTitle, infoBody, below, actions }: { title: ReactNode; subtitle?: ReactNode; infoTitle?: string; infoBody?: ReactNode; below?: ReactNode; actions?: ReactNode }) {
  const [infoOpen, setInfoOpen] = useState(false);
  return (
    <header className="mb-6 flex flex-wrap items-start justify-between gap-4">
      <div className="grid gap-1">
        <div className="flex items-center gap-2">
          <h1 className="text-2xl font-semibold text-slate-900 dark:text-slate-100">{title}</h1>
          {infoTitle && infoBody && (
            <Button size="icon" variant="ghost" aria-label="Información" onClick={() => setInfoOpen(true)}>
              <Info className="h-4 w-4" />
            </Button>
          )}
        </div>
        {subtitle && <p className="text-sm text-slate-500 dark:text-slate-400">{subtitle}</p>}
        {below}
      </div>
      {actions && <div className="flex items-center gap-2">{actions}</div>}
      {infoTitle && infoBody && <InfoDialog open={infoOpen} onOpenChange={setInfoOpen} title={infoTitle} body={infoBody} />}
    </header>
  );
}

export type Crumb = { name: string; path: string };

export function Breadcrumbs({ items }: { items: Crumb[] }) {
  const navigate = useNavigate();
  return (
    <nav aria-label="breadcrumb" className="mb-4 flex items-center gap-2 text-sm">
      <Button size="icon" variant="outline" className="rounded-full" title="Ir atrás" aria-label="Ir atrás" onClick={() => navigate(-1)}>
        <ArrowLeft className="h-4 w-4" />
      </Button>
      <ol className="flex flex-wrap items-center gap-1 text-slate-500">
        {items.map((item, index) => (
          <li key={`${index}:${item.path}`} className="flex items-center gap-1">
            {index > 0 && <span aria-hidden>/</span>}
            {index === items.length - 1 ? (
              <span aria-current="page" className="font-medium text-slate-900">
                {item.name}
              </span>
            ) : (
              <Link to={item.path} className="hover:underline">
                {item.name}
              </Link>
            )}
          </li>
        ))}
      </ol>
    </nav>
  );
}

// Side sheets and confirmation dialogs lay out their header and footer alike.
export const SheetHeader = DialogHeader;
export const SheetFooter = DialogFooter;
export const AlertDialogHeader = DialogHeader;
export const AlertDialogFooter = DialogFooter;
