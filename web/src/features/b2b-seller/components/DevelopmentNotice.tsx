// The notice every page of the seller area carries while the area is new,
// and its "Reportar un problema" dialog. Reports have no receiver yet, so
// sending always ends in the error toast and the dialog keeps what was typed.

import { zodResolver } from '@hookform/resolvers/zod';
import { Construction } from 'lucide-react';
import { useState } from 'react';
import { useForm } from 'react-hook-form';
import { z } from 'zod';
import { Button } from '@/ui/button';
import { DialogFooter, Modal } from '@/ui/dialogs';
import { Textarea } from '@/ui/fields';
import { Input } from '@/ui/input';
import { toast } from '@/lib/toast/toast-queue';

const allFields = 'Por favor, completá todos los campos.';
const reportSchema = z.object({
  name: z.string().trim().min(1, allFields),
  email: z.string().trim().min(1, allFields),
  message: z.string().trim().min(1, allFields),
});
type ReportValues = z.infer<typeof reportSchema>;

export function ReportProblemDialog({ open, onOpenChange }: { open: boolean; onOpenChange: (open: boolean) => void }) {
  const form = useForm<ReportValues>({ resolver: zodResolver(reportSchema), defaultValues: { name: '', email: '', message: '' } });
  const missing = Object.keys(form.formState.errors).length > 0;
  const send = form.handleSubmit(() => {
    toast({ title: 'Error', description: 'Ocurrió un error al enviar el mensaje. Por favor, intentá nuevamente.', variant: 'destructive' });
  });
  return (
    <Modal open={open} onOpenChange={onOpenChange} title="Reportar un problema" subtitle="Contanos qué problema encontraste o qué podemos mejorar en Ventas B2B. Tu feedback nos ayuda a mejorar.">
      <form className="grid w-[min(28rem,85vw)] gap-3" onSubmit={send} noValidate>
        <Input id="report-name" label="Nombre completo" squared placeholder="Juan Pérez" {...form.register('name')} />
        <Input id="report-email" label="Email" type="email" squared placeholder="juan@minegocio.com.ar" {...form.register('email')} />
        <label className="grid gap-1 text-sm font-medium" htmlFor="report-message">
          Mensaje
          <Textarea id="report-message" rows={4} placeholder="Describí el error o sugerencia..." {...form.register('message')} />
        </label>
        {missing ? (
          <p className="text-sm text-red-600" role="alert">
            {allFields}
          </p>
        ) : null}
        <DialogFooter>
          <Button type="submit">Enviar mensaje</Button>
        </DialogFooter>
      </form>
    </Modal>
  );
}

export function DevelopmentNotice() {
  const [reporting, setReporting] = useState(false);
  return (
    <div className="flex items-start gap-3 rounded-lg border border-amber-300 bg-amber-50 p-3 text-sm text-amber-900 dark:bg-amber-950 dark:text-amber-100" role="note">
      <Construction className="mt-0.5 h-4 w-4 shrink-0" aria-hidden />
      <p>
        <strong>Funcionalidad en desarrollo</strong> · Ventas B2B es una funcionalidad nueva y se encuentra en desarrollo activo, por lo que puede presentar errores. Si encontrás algún problema,{' '}
        <button type="button" className="font-medium underline" onClick={() => setReporting(true)}>
          reportalo aquí
        </button>
        .
      </p>
      <ReportProblemDialog open={reporting} onOpenChange={setReporting} />
    </div>
  );
}
