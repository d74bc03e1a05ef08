// "Agregar variante": step 1 names the dimension (a master-data one such as
// "Peso", or any other), step 2 enters its options. On the add form the
// result joins the form's list; on the edit page it is sent as it is
// finished, and the options dialog sends each option as it is entered.

import { Check, Pencil, Trash2 } from 'lucide-react';
import { useState } from 'react';
import { dimensionLabel, useDimensions, type MasterDimension } from '@/services/catalog/product-attributes';
import { Alert, AlertDescription } from '@/ui/alert';
import { Button, LoadingButton } from '@/ui/button';
import { Modal } from '@/ui/dialogs';
import { SelectField } from '@/ui/fields';
import { galleryEntriesOf, toggleFeatured } from '@/lib/files/image-file';
import { ImageDropZone, ImageGallery } from '@/ui/form-pieces/ImageDropZone';
import { imageSource } from '@/lib/files/image-source';
import { ImageField } from '@/ui/form-pieces/ImageField';
import { Input } from '@/ui/input';
import { toast } from '@/lib/toast/toast-queue';
import { dimensionNameError, dimensionTexts, finalValueOf, masterValueFilter, optionError, type DimensionLike } from '../logic/variant-rules';
import { emptyOption, freshId, useVariantWizardStore, type WizardDimension, type WizardOption } from '../logic/variant-wizard-store';

export type VariantDialogMode =
  /** The add form: the finished dimension joins (or replaces one in) the form's list. */
  | { kind: 'form'; editing: boolean; onFinish: (dimension: WizardDimension) => void }
  /** The edit page: the finished dimension is sent. */
  | { kind: 'live'; sending: boolean; onFinish: (dimension: WizardDimension) => void }
  /** The edit page's "Agregar otra opción": each option is sent as it is entered or edited. */
  | { kind: 'options'; onAdd: (option: WizardOption) => void; onEdit: (option: WizardOption, previous: WizardOption) => void };

const other = 'other';

function optionImageThumb(option: WizardOption) {
  const source = option.optionImg instanceof File ? URL.createObjectURL(option.optionImg) : option.optionImg ? imageSource(option.optionImg) : null;
  return source ? <img src={source} alt="" className="h-8 w-8 rounded object-cover" /> : null;
}

function OptionForm({ dimension, master, onSave, onCancel }: { dimension: WizardDimension; master: MasterDimension | undefined; onSave: (option: WizardOption, editing: string | null) => void; onCancel: () => void }) {
  const option = useVariantWizardStore((state) => state.option)!;
  const setOption = useVariantWizardStore((state) => state.setOption);
  const [error, setError] = useState('');
  const masterData = Boolean(dimension.mdId);
  const units = master?.dimension_options.map((unit) => unit.name) ?? [];
  const unit = option.unit || units[0] || '';
  const change = (fields: Partial<WizardOption>) => setOption({ ...option, ...fields });
  const existing = dimension.options.map((entry) => ({ id: entry.id, finalValue: entry.finalValue, isActive: entry.isActive }));
  const save = () => {
    const problem = optionError({ value: option.value, unit, masterData, options: existing, editingId: option.editing });
    if (problem) return setError(problem);
    if (masterData && !unit) return setError('Elegí una unidad');
    const { editing, ...saved } = option;
    onSave({ ...saved, unit: masterData ? unit : '', finalValue: finalValueOf(option.value, unit, masterData), isActive: true, id: editing ?? saved.id }, editing);
  };
  return (
    <div className="grid gap-3 rounded-md border border-slate-200 p-3 dark:border-slate-800">
      <p className="text-sm font-medium">Datos de la opción para la variante {dimension.attribute}</p>
      <ImageField label="Imagen principal de la opción" value={option.optionImg} onChange={(optionImg) => change({ optionImg })} />
      {masterData ? (
        <>
          <Alert variant="info">
            <AlertDescription>Para variantes fraccionables, ingresa SOLO el valor numérico. Usa COMA (,) para decimales. Ejemplos: 20, 1,5, 500,25. La unidad se selecciona por separado.</AlertDescription>
          </Alert>
          <div className="grid gap-3 sm:grid-cols-[1fr_10rem]">
            <Input
              id="option-value"
              label="Valor de la opción (solo números)"
              placeholder="Valor numérico (ej: 20, 1,5, 500,25)"
              value={option.value}
              onChange={(event) => { setError(''); change({ value: masterValueFilter(event.target.value) }); }}
              errors={error ? [error] : []}
            />
            <SelectField id="option-unit" label="Unidad" options={units.map((name) => ({ value: name, label: name }))} value={unit} onChange={(value) => change({ unit: value })} />
          </div>
          <p className="text-xs text-slate-500">Ingresa solo números. Usa coma (,) para decimales. Ejemplo: 20, 1,5, 500,25</p>
        </>
      ) : (
        <>
          <Input id="option-value" label="Nombre de la opción" placeholder="Nombre de la opción" value={option.value} onChange={(event) => { setError(''); change({ value: event.target.value }); }} errors={error ? [error] : []} />
          <p className="text-xs text-slate-500">Por ejemplo: medium, azul, grande, 10kg, etc.</p>
        </>
      )}
      <ImageDropZone label="Imágenes de la opción" onFiles={(files) => change({ optionImage: [...option.optionImage, ...galleryEntriesOf(files)] })} />
      <ImageGallery
        entries={option.optionImage}
        onRemove={(id) => change({ optionImage: option.optionImage.filter((entry) => entry.id !== id) })}
        onFeature={(id) => change({ optionImage: toggleFeatured(option.optionImage, id) })}
      />
      <div className="flex gap-2">
        <Button type="button" size="sm" onClick={save}>{option.editing ? 'Editar opción' : 'Agregar opción'}</Button>
        <Button type="button" size="sm" variant="outline" onClick={onCancel}>Cancelar</Button>
      </div>
    </div>
  );
}

export function VariantDialog({ open, onOpenChange, mode, dimensions, title = 'Agregar variante' }: { open: boolean; onOpenChange: (open: boolean) => void; mode: VariantDialogMode; dimensions: readonly (DimensionLike & { mdId?: string | null })[]; title?: string }) {
  const store = useVariantWizardStore();
  const { step, dimension, option } = store;
  const masters = useDimensions({ enabled: open });
  const [nameError, setNameError] = useState('');
  const [choice, setChoice] = useState<string>('');
  const hasMasterDimension = dimensions.some((entry) => entry.isActive && entry.mdId && entry.id !== dimension.id);
  const masterChoices = hasMasterDimension ? [] : masters.items.filter((entry) => entry.name.toLowerCase() !== 'color');
  const master = masters.items.find((entry) => entry.id === dimension.mdId);
  const editingExisting = mode.kind === 'form' && mode.editing;
  const selected = choice || (dimension.mdId ? dimension.mdId : dimension.attribute ? other : '');

  const close = () => {
    store.reset();
    setChoice('');
    setNameError('');
    onOpenChange(false);
  };
  const next = () => {
    if (!dimension.attribute.trim()) {
      toast({ title: 'Error', description: dimensionTexts.empty, variant: 'destructive', duration: 5000 });
      return setNameError(dimensionTexts.empty);
    }
    if (selected && selected !== other && !masters.items.some((entry) => entry.id === selected)) return setNameError(dimensionTexts.noMasterMatch);
    const problem = dimensionNameError(dimension.attribute, dimensions, dimension.id);
    if (problem) return setNameError(problem);
    store.setStep(2);
  };
  const saveOption = (saved: WizardOption, editing: string | null) => {
    if (mode.kind === 'options') {
      const previous = dimension.options.find((entry) => entry.id === editing);
      if (previous) mode.onEdit(saved, previous);
      else mode.onAdd(saved);
    }
    const options = editing ? dimension.options.map((entry) => (entry.id === editing ? saved : entry)) : [...dimension.options, saved];
    store.setDimension({ options });
    store.setOption(null);
    if (mode.kind !== 'options') toast({ title: editing ? 'Se editó la opción correctamente!' : 'Se agregó la opción correctamente!', variant: 'success', duration: 3000 });
  };
  const activeOptions = dimension.options.filter((entry) => entry.isActive);
  const canFinish = Boolean(dimension.attribute.trim()) && activeOptions.length > 0;

  return (
    <Modal open={open} onOpenChange={(next) => (next ? onOpenChange(true) : close())} title={mode.kind === 'options' ? 'Agregar opción' : title}>
      <div className="grid w-[min(40rem,90vw)] gap-4">
        {mode.kind !== 'options' && (
          <section className="grid gap-3 rounded-md border border-slate-200 p-3 dark:border-slate-800">
            <button type="button" className="flex items-center justify-between text-left font-medium" onClick={() => store.setStep(1)}>
              <span>Primer paso: elegir nombre de variante</span>
              {step === 2 && dimension.attribute && (
                <span className="flex items-center gap-1 text-sm text-emerald-700">
                  <Check className="h-4 w-4" /> Nombre: {dimension.attribute}
                </span>
              )}
            </button>
            {step === 1 && (
              <>
                {hasMasterDimension && mode.kind === 'live' && (
                  <Alert variant="info"><AlertDescription>Ya existe una variante fraccionable por defecto. Ahora puedes agregar otra personalizada.</AlertDescription></Alert>
                )}
                <SelectField
                  id="variant-kind"
                  label="Nombre de la variante"
                  placeholder="Selecciona una opción..."
                  options={[...masterChoices.map((entry) => ({ value: entry.id, label: dimensionLabel(entry.name) })), { value: other, label: 'Otra...' }]}
                  value={selected}
                  onChange={(value) => {
                    if (editingExisting) return;
                    setChoice(value);
                    setNameError('');
                    const picked = masters.items.find((entry) => entry.id === value);
                    store.setDimension(picked ? { attribute: dimensionLabel(picked.name), mdId: picked.id, options: [] } : { attribute: '', mdId: null });
                  }}
                />
                {selected === other && (
                  <>
                    <Input id="variant-name" label="Nombre de la variante" placeholder="Nombre de la variante" value={dimension.attribute} onChange={(event) => { setNameError(''); store.setDimension({ attribute: event.target.value }); }} errors={nameError ? [nameError] : []} />
                    <p className="text-xs text-slate-500">Por ejemplo: talle, color, tamaño, peso, etc.</p>
                  </>
                )}
                {nameError && selected !== other && <p className="text-xs text-red-600">{nameError}</p>}
                {nameError === dimensionTexts.repeated && <p className="text-xs text-red-600">{dimensionTexts.repeatedNotice}</p>}
                <Button type="button" size="sm" className="justify-self-start" onClick={next}>Siguiente paso</Button>
              </>
            )}
          </section>
        )}
        <section className="grid gap-3 rounded-md border border-slate-200 p-3 dark:border-slate-800">
          <button
            type="button"
            className="text-left font-medium"
            onClick={() => (dimension.attribute.trim() ? store.setStep(2) : toast({ title: 'Error', description: 'Por favor, completa los campos del primer paso', variant: 'destructive', duration: 5000 }))}
          >
            Segundo paso: agregar opciones
          </button>
          {(step === 2 || mode.kind === 'options') && (
            <>
              <p className="text-sm font-medium">Opciones agregadas:</p>
              {activeOptions.length === 0 ? (
                <p className="text-sm text-slate-500">No hay opciones agregadas...</p>
              ) : (
                <ul className="grid gap-1">
                  {activeOptions.map((entry) => (
                    <li key={entry.id} className="flex items-center gap-2 text-sm">
                      {optionImageThumb(entry)}
                      <span>{entry.finalValue}</span>
                      {mode.kind !== 'options' && (
                        <>
                          <Button type="button" size="icon" variant="ghost" aria-label={`Editar opción ${entry.finalValue}`} onClick={() => store.setOption({ ...entry, editing: entry.id })}>
                            <Pencil className="h-4 w-4" />
                          </Button>
                          <Button type="button" size="icon" variant="ghost" aria-label={`Eliminar opción ${entry.finalValue}`} onClick={() => store.setDimension({ options: dimension.options.filter((item) => item.id !== entry.id) })}>
                            <Trash2 className="h-4 w-4 text-red-600" />
                          </Button>
                        </>
                      )}
                    </li>
                  ))}
                </ul>
              )}
              {option ? (
                <OptionForm dimension={dimension} master={master} onSave={saveOption} onCancel={() => store.setOption(null)} />
              ) : (
                <Button type="button" size="sm" variant="outline" className="justify-self-start" onClick={() => store.setOption({ ...emptyOption(master?.dimension_options[0]?.name ?? ''), id: freshId('opt') })}>
                  {activeOptions.length ? `Agregar otra opción para ${dimension.attribute}` : `Agregar opción para ${dimension.attribute}`}
                </Button>
              )}
            </>
          )}
        </section>
        <div className="flex justify-end gap-2">
          {mode.kind === 'options' ? (
            <Button type="button" variant="outline" onClick={close}>Cerrar</Button>
          ) : (
            <LoadingButton
              type="button"
              loading={mode.kind === 'live' && mode.sending}
              disabled={!canFinish || (mode.kind === 'live' && mode.sending)}
              onClick={() => {
                const finished = { ...dimension, attribute: dimension.attribute.trim() };
                close();
                mode.onFinish(finished);
              }}
            >
              {mode.kind === 'form' && mode.editing ? 'Editar variante' : 'Agregar variante'}
            </LoadingButton>
          )}
        </div>
      </div>
    </Modal>
  );
}
