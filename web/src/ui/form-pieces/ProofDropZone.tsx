// "Comprobante": one proof of payment, a PDF or an image, chosen with
// "Elige un archivo" or dropped onto the zone. The chosen file shows its name
// with a remove button; nothing is uploaded until the form is sent.

import { FileText, X } from 'lucide-react';
import { useId, useRef, useState } from 'react';
import { isProofFile, notAProofMessage, proofTypeOf } from '@/services/treasury/file-upload';
import { Button } from '../button';
import { useZoneFileDrop } from './use-zone-file-drop';

export function ProofDropZone({ title, hint, file, onChange, disabled }: { title: string; hint: string; file: File | null; onChange: (file: File | null) => void; disabled?: boolean }) {
  const id = useId();
  const zone = useRef<HTMLDivElement | null>(null);
  const input = useRef<HTMLInputElement | null>(null);
  const [error, setError] = useState('');
  const take = (files: File[], refused: number) => {
    const [first] = files.filter(isProofFile);
    setError(refused > 0 || (files.length > 0 && !first) ? notAProofMessage : '');
    if (first) onChange(first);
  };
  useZoneFileDrop(zone, proofTypeOf, 'comprobante', take, () => setError('No se pudo leer el archivo soltado.'));

  return (
    <div className="grid gap-2">
      <div>
        <p className="text-sm font-medium">{title}</p>
        <p className="text-xs text-slate-500">{hint}</p>
      </div>
      <div
        ref={zone}
        data-testid="proof-drop-zone"
        onDragOver={(event) => event.preventDefault()}
        onDrop={(event) => {
          event.preventDefault();
          const files = Array.from(event.dataTransfer.files);
          take(files, files.filter((entry) => !isProofFile(entry)).length);
        }}
        className="flex flex-col items-center justify-center gap-2 rounded-lg border-2 border-dashed border-slate-300 px-4 py-5 text-center text-sm text-slate-500 dark:border-slate-700"
      >
        <FileText className="h-6 w-6 text-slate-400" aria-hidden />
        <p>Arrastre y suelte los archivos aquí, ó...</p>
        <Button type="button" variant="outline" size="sm" disabled={disabled} onClick={() => input.current?.click()}>
          Elige un archivo
        </Button>
        <input
          ref={input}
          id={id}
          type="file"
          accept="application/pdf,image/*"
          aria-label={title}
          className="hidden"
          onChange={(event) => {
            const files = Array.from(event.target.files ?? []);
            take(files, files.filter((entry) => !isProofFile(entry)).length);
            event.target.value = '';
          }}
        />
      </div>
      {error && <p className="text-xs text-red-600">{error}</p>}
      {file && (
        <div className="flex items-center justify-between gap-2 rounded-md bg-slate-50 px-3 py-2 text-sm dark:bg-slate-800">
          <span>
            Archivo subido: <strong data-testid="proof-name">{file.name}</strong>
          </span>
          <Button type="button" variant="ghost" size="icon" aria-label="Quitar archivo" disabled={disabled} onClick={() => onChange(null)}>
            <X className="h-4 w-4" />
          </Button>
        </div>
      )}
    </div>
  );
}
