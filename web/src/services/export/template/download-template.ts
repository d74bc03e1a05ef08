// The "Descargar plantilla" action: build the template from the business's
// catalog (or the sample when it could not be read), save it, tell the user.
import { sampleTemplateCatalog, type TemplateCatalog } from './catalog';
import { generateTemplateOffThread } from './generate-template-off-thread';
import { TEMPLATE_FILE_NAME, saveTemplateToFile } from './save-template';
import { EXPORT_TOAST_MS, type ToastFn } from '../toast';

export async function downloadTemplate(
  catalog: TemplateCatalog | null | undefined,
  context: { toast: ToastFn; setBusy: (busy: boolean) => void },
): Promise<void> {
  const { toast, setBusy } = context;
  setBusy(true);
  try {
    const usingSample = !catalog;
    let bytes: Uint8Array;
    try {
      bytes = await generateTemplateOffThread(catalog ?? sampleTemplateCatalog);
    } catch (error) {
      console.error('[P1] generateTemplate failed:', error);
      toast({
        title: 'Error',
        description: 'No pudimos generar la plantilla. Intentá de nuevo.',
        variant: 'destructive',
        duration: EXPORT_TOAST_MS,
      });
      return;
    }
    const result = await saveTemplateToFile(bytes, TEMPLATE_FILE_NAME);
    if (result.ok) {
      toast({
        title: 'Plantilla guardada',
        description: usingSample
          ? 'Atención: usando datos de prueba. Los dropdowns no son tus marcas/proveedores/categorías reales todavía.'
          : 'Abrila en Excel y completá la hoja Productos. Las marcas, categorías y proveedores existentes aparecen como dropdowns.',
        variant: usingSample ? 'warning' : 'success',
        duration: EXPORT_TOAST_MS,
      });
    } else if (!result.cancelled) {
      console.error('[P1] saveTemplateToFile failed:', result.error);
      toast({ title: 'Error al guardar', description: result.error, variant: 'destructive', duration: EXPORT_TOAST_MS });
    }
  } finally {
    setBusy(false);
  }
}
