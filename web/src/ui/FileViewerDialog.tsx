// A stored file shown in a dialog: a PDF's first page drawn with pdf.js
// (loaded on first use), anything else as an image. "Descargar" saves the
// bytes already read through the program's save dialog. The file is read
// under the page's limit; a failed read shows its text and "Reintentar".

import { useEffect, useRef, useState } from 'react';
import { callFailureText } from '@/lib/errors/error-text';
import { loadPdfViewer } from '@/lib/lazy-libraries';
import { save } from '@/platform/dialog';
import { writeFile } from '@/platform/fs';
import { fetchFileBytes } from '@/services/export/file-bytes';
import { MessageAlert } from './alert';
import { Button } from './button';
import { DialogFooter, Modal } from './dialogs';
import { SpinnerBox } from './feedback';
import { downloadName, isPdfBytes, viewableFileUrl } from './file-viewer';
import { toast } from '@/lib/toast/toast-queue';

type Loaded = { bytes: Uint8Array; pdf: boolean; type: string; url: string };

/** pdf.js parses on the page itself: a one-page proof needs no worker, and the app's scheme serves none. */
async function pdfLibrary() {
  const library = await loadPdfViewer();
  const scope = globalThis as { pdfjsWorker?: unknown };
  scope.pdfjsWorker ??= await import('pdfjs-dist/build/pdf.worker.min.mjs');
  return library;
}

function PdfFirstPage({ bytes }: { bytes: Uint8Array }) {
  const canvas = useRef<HTMLCanvasElement | null>(null);
  const [pages, setPages] = useState<number | null>(null);
  const [failed, setFailed] = useState(false);
  useEffect(() => {
    let gone = false;
    void (async () => {
      try {
        const { getDocument } = await pdfLibrary();
        const document = await getDocument({ data: bytes.slice() }).promise;
        const page = await document.getPage(1);
        const viewport = page.getViewport({ scale: 1.2 });
        const target = canvas.current;
        if (gone || !target) return;
        target.width = viewport.width;
        target.height = viewport.height;
        await page.render({ canvas: target, viewport }).promise;
        if (!gone) setPages(document.numPages);
      } catch (failure) {
        console.log('[file-viewer] could not draw the PDF', failure);
        if (!gone) setFailed(true);
      }
    })();
    return () => {
      gone = true;
    };
  }, [bytes]);
  if (failed) return <MessageAlert message="No se pudo mostrar el archivo." />;
  return (
    <div className="grid justify-items-center gap-2">
      {pages === null && <SpinnerBox />}
      <canvas ref={canvas} className="max-h-[60vh] max-w-full border border-slate-200 dark:border-slate-700" data-testid="pdf-page" />
      {pages !== null && <p className="text-sm text-slate-600 dark:text-slate-400">Página 1 de {pages}</p>}
    </div>
  );
}

function ImageView({ loaded }: { loaded: Loaded }) {
  const [source, setSource] = useState('');
  const [ready, setReady] = useState(false);
  useEffect(() => {
    const address = URL.createObjectURL(new Blob([loaded.bytes.slice()], { type: loaded.type || 'image/png' }));
    setSource(address);
    return () => URL.revokeObjectURL(address);
  }, [loaded]);
  return (
    <div className="grid justify-items-center">
      {!ready && <SpinnerBox />}
      {source && <img src={source} alt="Archivo" className={ready ? 'max-h-[60vh] max-w-full' : 'hidden'} onLoad={() => setReady(true)} />}
    </div>
  );
}

export function FileViewerDialog({ file, label = 'Ver archivo', title = 'Información sobre el archivo', name = 'archivo' }: { file: string | null | undefined; label?: string; title?: string; name?: string }) {
  const [open, setOpen] = useState(false);
  const [loaded, setLoaded] = useState<Loaded | null>(null);
  const [error, setError] = useState<string | null>(null);
  const [attempt, setAttempt] = useState(0);
  const url = viewableFileUrl(file);

  useEffect(() => {
    if (!open || !url || loaded) return;
    const leaving = new AbortController();
    setError(null);
    fetchFileBytes(url, leaving.signal)
      .then(({ bytes, type }) => {
        if (!leaving.signal.aborted) setLoaded({ bytes, pdf: isPdfBytes(bytes), type, url });
      })
      .catch((failure) => {
        if (leaving.signal.aborted) return;
        console.log('[file-viewer] could not read the file', failure);
        setError(callFailureText(failure, 'No se pudo traer el archivo. Por favor, intente nuevamente.'));
      });
    return () => leaving.abort();
  }, [open, url, loaded, attempt]);

  const download = async () => {
    if (!loaded) return;
    const path = await save({ defaultPath: downloadName(name, loaded.url, loaded.pdf, loaded.type) });
    if (!path) return;
    try {
      await writeFile(path, loaded.bytes);
      toast({ title: 'Descarga exitosa', description: 'El archivo se descargó correctamente', variant: 'success', duration: 5000 });
    } catch (failure) {
      toast({ title: 'Error', description: callFailureText(failure, 'No se pudo guardar el archivo'), variant: 'destructive', duration: 5000 });
    }
  };

  return (
    <>
      <Button type="button" variant="outline" size="sm" disabled={!url} onClick={() => setOpen(true)}>
        {label}
      </Button>
      <Modal open={open} onOpenChange={setOpen} title={title}>
        <div className="grid w-[560px] max-w-full gap-3">
          {error ? <MessageAlert message={error} onRetry={() => setAttempt((count) => count + 1)} /> : !loaded ? <SpinnerBox /> : loaded.pdf ? <PdfFirstPage bytes={loaded.bytes} /> : <ImageView loaded={loaded} />}
          <DialogFooter>
            <Button type="button" disabled={!loaded} onClick={() => void download()}>
              Descargar
            </Button>
          </DialogFooter>
        </div>
      </Modal>
    </>
  );
}
