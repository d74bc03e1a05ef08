// A file the assistant generated: saved where the user picks.

import { Download, FileText, Loader2 } from 'lucide-react';
import { useState } from 'react';
import { generatedFileBytes } from '@/services/assistant/chat-files';
import { save } from '@/platform/dialog';
import { writeFile } from '@/platform/fs';
import { toast } from '@/lib/toast/toast-queue';
import { safeFileName, saveDialogFilters } from '../logic/file-download';
import { fileSizeText, type FileOutput } from '../logic/message-parts';

export function FileChip({ output, conversationId }: { output: FileOutput; conversationId: string | null }) {
  const [busy, setBusy] = useState(false);
  const name = safeFileName(output.filename);
  const details = [typeof output.sizeBytes === 'number' ? fileSizeText(output.sizeBytes) : '', output.mime ?? ''].filter(Boolean).join(' · ');
  const download = async () => {
    if (busy) return;
    setBusy(true);
    try {
      const path = await save({ defaultPath: name, filters: saveDialogFilters(name) });
      if (!path) return;
      await writeFile(path, await generatedFileBytes(conversationId, output));
      toast({ title: 'Archivo descargado', description: name, variant: 'success', duration: 3000 });
    } catch (error) {
      console.error('[chat] download failed', error);
      toast({ title: 'Error', description: 'No se pudo descargar el archivo', variant: 'destructive', duration: 4000 });
    } finally {
      setBusy(false);
    }
  };
  return (
    <button
      type="button"
      onClick={download}
      data-testid="file-chip"
      className="flex w-fit max-w-full items-center gap-3 rounded-lg border border-slate-200 bg-white px-3 py-2 text-left text-sm hover:border-indigo-300 dark:border-slate-700 dark:bg-slate-900"
    >
      <FileText className="h-5 w-5 shrink-0 text-indigo-500" />
      <span className="grid min-w-0">
        <span className="truncate font-medium">{output.filename ? name : 'archivo'}</span>
        {details && <span className="text-xs text-slate-500">{details}</span>}
      </span>
      {busy ? <Loader2 className="h-4 w-4 animate-spin text-slate-400" /> : <Download className="h-4 w-4 text-slate-400" />}
    </button>
  );
}
