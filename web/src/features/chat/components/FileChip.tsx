// A file the assistant generated: saved where the user picks. A download
// that failed on its way (a silent service, a lost connection) says so under
// the chip, and "Reintentar" reads it again into the place already chosen.

import { Download, FileText, Loader2 } from 'lucide-react';
import { useState } from 'react';
import { generatedFileBytes } from '@/services/assistant/chat-files';
import { save } from '@/platform/dialog';
import { writeFile } from '@/platform/fs';
import { callFailureText } from '@/lib/errors/error-text';
import { toast } from '@/lib/toast/toast-queue';
import { MessageAlert } from '@/ui/alert';
import { safeFileName, saveDialogFilters } from '../logic/file-download';
import { fileSizeText, type FileOutput } from '../logic/message-parts';

const failedDownload = 'No se pudo descargar el archivo';

export function FileChip({ output, conversationId }: { output: FileOutput; conversationId: string | null }) {
  const [busy, setBusy] = useState(false);
  const [failed, setFailed] = useState<{ path: string; text: string } | null>(null);
  const name = safeFileName(output.filename);
  const details = [typeof output.sizeBytes === 'number' ? fileSizeText(output.sizeBytes) : '', output.mime ?? ''].filter(Boolean).join(' · ');

  const download = async (chosen?: string) => {
    if (busy) return;
    setBusy(true);
    let path = chosen;
    try {
      path ??= (await save({ defaultPath: name, filters: saveDialogFilters(name) })) ?? undefined;
      if (!path) return;
      await writeFile(path, await generatedFileBytes(conversationId, output));
      setFailed(null);
      toast({ title: 'Archivo descargado', description: name, variant: 'success', duration: 3000 });
    } catch (error) {
      console.error('[chat] download failed', error);
      if (path) setFailed({ path, text: callFailureText(error, failedDownload) });
      toast({ title: 'Error', description: failedDownload, variant: 'destructive', duration: 4000 });
    } finally {
      setBusy(false);
    }
  };

  return (
    <div className="grid w-fit max-w-full gap-2">
      <button
        type="button"
        onClick={() => void download()}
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
      {failed && <MessageAlert message={failed.text} onRetry={() => void download(failed.path)} retrying={busy} />}
    </div>
  );
}
