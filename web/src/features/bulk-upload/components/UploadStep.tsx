// "Subida de archivo": choose or drop the spreadsheet, download the template,
// see the recent imports.

import { useEffect, useRef, useState, type ChangeEvent } from 'react';
import { FileSpreadsheet, Info, Upload } from 'lucide-react';
import { downloadTemplate } from '@/services/export/template/download-template';
import { fileNameOf, onFileDrop, readDroppedFile } from '@/platform/file-drop';
import { Button, LoadingButton } from '@/ui/button';
import { Modal } from '@/ui/dialogs';
import { Panel } from '@/ui/panel';
import { toast } from '@/lib/toast/toast-queue';
import { useBulkTemplateData } from '../hooks/use-bulk-data';
import { refusalOf } from '../logic/read-spreadsheet';
import { useBulkUploadStore } from '../stores/bulk-upload-store';
import { InstructionsBody } from './InstructionsBody';
import { RecentImports } from './RecentImports';

const FALLBACK_NAME = 'archivo.xlsx';

function useChooseFile() {
  const set = useBulkUploadStore((state) => state.set);
  return (file: File) => {
    const refusal = refusalOf(file);
    if (refusal) {
      toast({ title: refusal.title, description: refusal.description, variant: 'destructive', duration: 5000 });
      return;
    }
    set({ parsedFile: file, parsedFilename: file.name, wizardStep: 'P2' });
  };
}

export function UploadStep() {
  const choose = useChooseFile();
  const picker = useRef<HTMLInputElement>(null);
  const template = useBulkTemplateData();
  const [saving, setSaving] = useState(false);
  const [instructions, setInstructions] = useState(false);
  const chooseRef = useRef(choose);
  chooseRef.current = choose;

  // Files dragged onto the window while this step shows.
  useEffect(() => {
    let stop: (() => void) | undefined;
    let gone = false;
    void onFileDrop(async ({ paths }) => {
      const [path] = paths;
      if (!path) return;
      try {
        chooseRef.current(await readDroppedFile(path, FALLBACK_NAME));
      } catch (error) {
        console.error('[P1] dropped file could not be read:', fileNameOf(path, FALLBACK_NAME), error);
        toast({ title: 'Error al leer el archivo', description: 'No pudimos leer el archivo del disco. Probá usando el botón para seleccionarlo.', variant: 'destructive', duration: 5000 });
      }
    }).then((unlisten) => {
      if (gone) unlisten();
      else stop = unlisten;
    });
    return () => {
      gone = true;
      stop?.();
    };
  }, []);

  const onPicked = (event: ChangeEvent<HTMLInputElement>) => {
    const file = event.target.files?.[0];
    event.target.value = '';
    if (file) choose(file);
  };

  return (
    <div className="grid gap-4">
      <Panel>
        <div className="flex flex-wrap items-start justify-between gap-4">
          <div>
            <h1 className="text-xl font-semibold text-slate-900 dark:text-slate-100">Importar catálogo</h1>
            <p className="text-sm text-slate-600 dark:text-slate-400">Subí un Excel con tus productos. Revisamos todo antes de importar.</p>
            <p className="text-sm text-slate-500">No hace falta cargar marcas, proveedores y categorías por separado.</p>
          </div>
          <div className="flex flex-wrap gap-2">
            <Button variant="outline" onClick={() => setInstructions(true)}>
              <Info className="h-4 w-4" />
              Ver instrucciones detalladas
            </Button>
            <LoadingButton
              variant="outline"
              loading={saving}
              disabled={template.isLoading || saving}
              onClick={() => void downloadTemplate(template.isError ? null : template.catalog, { toast, setBusy: setSaving })}
            >
              <FileSpreadsheet className="h-4 w-4" />
              {template.isLoading ? 'Cargando datos…' : 'Descargar plantilla'}
            </LoadingButton>
          </div>
        </div>
        {template.isError && (
          <p className="mt-2 flex flex-wrap items-center gap-2 text-xs text-amber-700">
            ⚠ Usando datos de prueba para la plantilla. La data real del catálogo no se pudo cargar — revisá tu conexión y volvé a intentar.
            <Button size="sm" variant="outline" onClick={template.retry}>
              Reintentar
            </Button>
          </p>
        )}
        <button
          type="button"
          onClick={() => picker.current?.click()}
          className="mt-4 flex w-full flex-col items-center gap-2 rounded-lg border-2 border-dashed border-slate-300 px-6 py-12 text-center hover:border-slate-400 hover:bg-slate-50 dark:border-slate-700 dark:hover:bg-slate-900"
        >
          <Upload className="h-8 w-8 text-slate-400" aria-hidden />
          <span className="font-medium text-slate-800 dark:text-slate-200">Arrastrá tu archivo .xlsx o .csv acá o hacé click</span>
          <span className="text-sm text-slate-500">Hasta 2000 productos por importación</span>
        </button>
        <input ref={picker} type="file" accept=".xlsx,.xls,.csv" className="hidden" aria-label="Archivo de productos" onChange={onPicked} />
      </Panel>
      <RecentImports />
      <Modal open={instructions} onOpenChange={setInstructions} title="Cómo armar tu archivo de carga masiva">
        <InstructionsBody />
      </Modal>
    </div>
  );
}
