// Saving the template where the user picks, through the dialog and file-system
// plugins. It never throws: the caller gets one of three outcomes.
import { save as showSaveDialog } from '@/platform/dialog';
import { writeFile } from '@/platform/fs';
import { messageOf } from '@/lib/errors/error-text';

export const TEMPLATE_FILE_NAME = 'plantilla-carga-masiva.xlsx';

export type SaveTemplateResult =
  | { ok: true; path: string }
  | { ok: false; cancelled: true }
  | { ok: false; cancelled: false; error: string };

export async function saveTemplateToFile(
  bytes: Uint8Array,
  defaultName: string = TEMPLATE_FILE_NAME,
): Promise<SaveTemplateResult> {
  try {
    const path = await showSaveDialog({
      defaultPath: defaultName,
      filters: [{ name: 'Planillas de Excel', extensions: ['xlsx'] }],
    });
    if (!path) return { ok: false, cancelled: true };
    await writeFile(path, bytes);
    return { ok: true, path };
  } catch (error) {
    return { ok: false, cancelled: false, error: messageOf(error) };
  }
}
