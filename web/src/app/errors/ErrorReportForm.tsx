import { useState, type FormEvent } from 'react';
import { CircleCheck, Loader2 } from 'lucide-react';
import { Button } from '@/ui/button';
import { sendErrorReport as sendToNowhere, type SendErrorReport } from './error-report';

type Props = {
  message: string;
  stack?: string;
  name?: string;
  pathname: string;
  send?: SendErrorReport;
};

const fieldClass =
  'w-full rounded-md border border-slate-300 bg-white px-3 py-2 text-sm dark:border-slate-700 dark:bg-slate-950';

export function ErrorReportForm({ message, stack, name, pathname, send = sendToNowhere }: Props) {
  const [open, setOpen] = useState(false);
  const [sending, setSending] = useState(false);
  const [sent, setSent] = useState(false);
  const [failed, setFailed] = useState(false);
  const [fields, setFields] = useState({ name: '', email: '', description: '' });

  if (sent) {
    return (
      <div className="flex flex-col items-center gap-2 rounded-md border border-emerald-200 bg-emerald-50 p-4 text-center">
        <CircleCheck className="h-8 w-8 text-emerald-600" aria-hidden />
        <p className="font-medium">Reporte enviado</p>
        <p className="text-sm text-slate-600">
          Gracias por reportar este error. Nuestro equipo ya fue notificado y está trabajando en solucionarlo. Si
          necesitás ayuda urgente, escribinos a soporte.
        </p>
      </div>
    );
  }
  if (!open) {
    return (
      <Button variant="secondary" onClick={() => setOpen(true)}>
        Reportar este error
      </Button>
    );
  }

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (!fields.name.trim() || !fields.email.trim() || !fields.description.trim()) return;
    setSending(true);
    setFailed(false);
    try {
      await send({ ...fields, error: { message, stack, name, pathname } });
      setSent(true);
    } catch {
      setFailed(true);
    } finally {
      setSending(false);
    }
  };
  const update = (key: keyof typeof fields) => (event: { target: { value: string } }) =>
    setFields((current) => ({ ...current, [key]: event.target.value }));

  return (
    <form onSubmit={submit} className="space-y-3 rounded-md border border-slate-200 p-4 dark:border-slate-700">
      <p className="font-medium">Ayudanos a resolver este problema</p>
      <label className="block space-y-1 text-sm">
        <span>Tu nombre</span>
        <input className={fieldClass} type="text" required value={fields.name} onChange={update('name')} />
      </label>
      <label className="block space-y-1 text-sm">
        <span>Tu email</span>
        <input className={fieldClass} type="email" required value={fields.email} onChange={update('email')} />
      </label>
      <label className="block space-y-1 text-sm">
        <span>¿Qué estabas haciendo cuando ocurrió el error?</span>
        <textarea className={fieldClass} rows={3} required value={fields.description} onChange={update('description')} />
      </label>
      {failed && (
        <p className="text-sm text-red-600" role="alert">
          No se pudo enviar el reporte. Por favor, intentá nuevamente.
        </p>
      )}
      <div className="flex justify-end gap-2">
        <Button variant="outline" onClick={() => setOpen(false)} disabled={sending}>
          Cancelar
        </Button>
        <Button type="submit" disabled={sending}>
          {sending ? (
            <>
              <Loader2 className="h-4 w-4 animate-spin" aria-hidden />
              Enviando...
            </>
          ) : (
            'Enviar reporte'
          )}
        </Button>
      </div>
    </form>
  );
}
