// "Subir archivo": choose one CSV file and send it. The send is the caller's
// (a workflow mutation that rejects on an HTTP failure); the dialog checks the
// file before anything leaves, holds "Subir" while the send runs and tells the
// outcome until it is closed, which starts it afresh.

import { Upload } from 'lucide-react';
import { useRef, useState, type ChangeEvent } from 'react';
import { isCsvFile } from '@/lib/files/csv-file';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { Button } from '../button';
import { Modal } from '../dialogs';
import { toast } from '@/lib/toast/toast-queue';

type Outcome = 'none' | 'sent' | 'failed';

export type CsvUploadDialogProps = {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  upload: (file: File) => Promise<unknown>;
  description?: string;
  sentMessage?: string;
  sentDetail?: string;
  failedMessage?: string;
};

export function CsvUploadDialog({
  open,
  onOpenChange,
  upload,
  description = 'Sube un archivo en formato CSV con la información de los productos para actualizar el inventario.',
  sentMessage = 'El inventario ha sido modificado correctamente.',
  sentDetail = 'Te notificaremos cuando el proceso haya finalizado.',
  failedMessage = 'Ha ocurrido un error al subir el archivo. Por favor, intenta de nuevo.',
}: CsvUploadDialogProps) {
  const input = useRef<HTMLInputElement>(null);
  const [file, setFile] = useState<File | null>(null);
  const [sending, setSending] = useState(false);
  const [outcome, setOutcome] = useState<Outcome>('none');

  const send = useSingleFlight(async (chosen: File) => {
    setSending(true);
    try {
      await upload(chosen);
      setOutcome('sent');
    } catch {
      setOutcome('failed');
    } finally {
      setSending(false);
    }
  });

  const choose = (event: ChangeEvent<HTMLInputElement>) => {
    const chosen = event.target.files?.[0] ?? null;
    // Cleared every time, so choosing the same file again is seen again.
    event.target.value = '';
    if (!chosen) return;
    if (!isCsvFile(chosen)) {
      toast({ title: 'Error', description: 'Por favor, selecciona un archivo CSV.', variant: 'destructive' });
      return;
    }
    setFile(chosen);
  };

  const changeOpen = (next: boolean) => {
    if (!next) {
      setFile(null);
      setOutcome('none');
    }
    onOpenChange(next);
  };

  return (
    <Modal open={open} onOpenChange={changeOpen} title="Subir archivo" subtitle={description}>
      {outcome === 'none' ? (
        <div className="grid w-[min(28rem,85vw)] gap-4">
          <input ref={input} type="file" accept=".csv,text/csv" className="hidden" data-testid="csv-file-input" onChange={choose} />
          <Button variant="outline" onClick={() => input.current?.click()} disabled={sending}>
            <Upload className="mr-2 h-4 w-4" aria-hidden />
            Seleccionar archivo
          </Button>
          {file ? <p className="text-sm">Archivo seleccionado: {file.name}</p> : null}
          <div className="flex justify-end">
            <Button onClick={() => file && void send(file)} disabled={!file || sending}>
              {sending ? 'Subiendo...' : 'Subir'}
            </Button>
          </div>
        </div>
      ) : (
        <div className="grid w-[min(28rem,85vw)] gap-2 text-center" role="status">
          {outcome === 'sent' ? (
            <>
              <p className="font-medium text-emerald-700">{sentMessage}</p>
              <p className="text-sm text-slate-500">{sentDetail}</p>
            </>
          ) : (
            <p className="font-medium text-red-700">{failedMessage}</p>
          )}
        </div>
      )}
    </Modal>
  );
}
