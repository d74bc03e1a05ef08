import { saveTemplateToFile, TEMPLATE_FILE_NAME } from './save-template';
import { downloadTemplate } from './download-template';
import { generateTemplate } from './generate-template';
import { sampleTemplateCatalog } from './catalog';
import { save as showSaveDialog } from '@/platform/dialog';
import { writeFile } from '@/platform/fs';

vi.mock('@/platform/dialog', () => ({ save: vi.fn() }));
vi.mock('@/platform/fs', () => ({ writeFile: vi.fn() }));
vi.mock('./generate-template', () => ({ generateTemplate: vi.fn() }));

const dialog = vi.mocked(showSaveDialog);
const write = vi.mocked(writeFile);
const generate = vi.mocked(generateTemplate);
const bytes = new Uint8Array([80, 75, 3, 4]);

beforeEach(() => {
  vi.resetAllMocks();
  generate.mockResolvedValue(bytes);
  write.mockResolvedValue(undefined);
});

describe('saveTemplateToFile', () => {
  test('asks with the default name and the Excel filter, then writes the bytes there', async () => {
    dialog.mockResolvedValue('/home/ana/plantilla.xlsx');
    write.mockResolvedValue(undefined);
    expect(await saveTemplateToFile(bytes)).toEqual({ ok: true, path: '/home/ana/plantilla.xlsx' });
    expect(dialog).toHaveBeenCalledWith({ defaultPath: TEMPLATE_FILE_NAME, filters: [{ name: 'Planillas de Excel', extensions: ['xlsx'] }] });
    expect(write).toHaveBeenCalledWith('/home/ana/plantilla.xlsx', bytes);
  });

  test.each([
    ['a closed dialog', () => dialog.mockResolvedValue(null), { ok: false, cancelled: true }],
    ['a failing dialog', () => dialog.mockRejectedValue(new Error('sin ventana')), { ok: false, cancelled: false, error: 'sin ventana' }],
    [
      'a failing write',
      () => {
        dialog.mockResolvedValue('/ro/x.xlsx');
        write.mockRejectedValue('forbidden path: /ro/x.xlsx');
      },
      { ok: false, cancelled: false, error: 'forbidden path: /ro/x.xlsx' },
    ],
  ])('%s never throws', async (_, arrange, result) => {
    arrange();
    await expect(saveTemplateToFile(bytes)).resolves.toEqual(result);
  });
});

describe('downloadTemplate', () => {
  const catalog = { brands: [{ name: 'Stanley' }], suppliers: [], categories: [] };

  function context() {
    const busy: boolean[] = [];
    return { busy, toast: vi.fn(), setBusy: vi.fn((value: boolean) => busy.push(value)) };
  }

  test('real catalog: success toast', async () => {
    dialog.mockResolvedValue('/tmp/p.xlsx');
    const ctx = context();
    await downloadTemplate(catalog, ctx);
    expect(generate).toHaveBeenCalledWith(catalog);
    expect(ctx.toast).toHaveBeenCalledWith({
      title: 'Plantilla guardada',
      description:
        'Abrila en Excel y completá la hoja Productos. Las marcas, categorías y proveedores existentes aparecen como dropdowns.',
      variant: 'success',
      duration: 5000,
    });
    expect(ctx.busy).toEqual([true, false]);
  });

  test('no catalog: built from the sample, warning toast', async () => {
    dialog.mockResolvedValue('/tmp/p.xlsx');
    const ctx = context();
    await downloadTemplate(null, ctx);
    expect(generate).toHaveBeenCalledWith(sampleTemplateCatalog);
    expect(ctx.toast).toHaveBeenCalledWith(expect.objectContaining({ title: 'Plantilla guardada', variant: 'warning' }));
  });

  test('a closed dialog: no toast, not busy any more', async () => {
    dialog.mockResolvedValue(null);
    const ctx = context();
    await downloadTemplate(catalog, ctx);
    expect(ctx.toast).not.toHaveBeenCalled();
    expect(ctx.busy).toEqual([true, false]);
  });

  test('a failed write and a failed build are told apart', async () => {
    const logged = vi.spyOn(console, 'error').mockImplementation(() => {});
    dialog.mockResolvedValue('/ro/x.xlsx');
    write.mockRejectedValue(new Error('Permiso denegado'));
    const ctx = context();
    await downloadTemplate(catalog, ctx);
    expect(ctx.toast).toHaveBeenCalledWith({ title: 'Error al guardar', description: 'Permiso denegado', variant: 'destructive', duration: 5000 });
    expect(logged).toHaveBeenCalledWith('[P1] saveTemplateToFile failed:', 'Permiso denegado');

    generate.mockRejectedValue(new Error('writer broke'));
    await downloadTemplate(catalog, ctx);
    expect(ctx.toast).toHaveBeenLastCalledWith({
      title: 'Error',
      description: 'No pudimos generar la plantilla. Intentá de nuevo.',
      variant: 'destructive',
      duration: 5000,
    });
    expect(logged).toHaveBeenLastCalledWith('[P1] generateTemplate failed:', expect.any(Error));
    expect(ctx.busy).toEqual([true, false, true, false]);
    logged.mockRestore();
  });
});
