// The edit page's variants: read from the product's dimensions, and every
// change sent at once as a workflow ("Sincronizando…" while one runs).

import { Loader2, Pencil, Trash2 } from 'lucide-react';
import { useState } from 'react';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { useProductAttributes } from '@/services/catalog/product-attributes';
import { isTemporaryId, type ProductAttribute, type ProductAttributeOption } from '@/services/catalog/product-record';
import { Alert, AlertDescription } from '@/ui/alert';
import { Button, LoadingButton } from '@/ui/button';
import { ConfirmDialog } from '@/ui/confirm-dialog';
import { Modal } from '@/ui/dialogs';
import { FormSection } from '@/ui/FormSection';
import { Input } from '@/ui/input';
import { toast } from '@/lib/toast/toast-queue';
import { splitStoredValue } from '../logic/edit-entity';
import { dimensionNameError } from '../logic/variant-rules';
import { useVariantWizardStore, type WizardDimension } from '../logic/variant-wizard-store';
import { useLiveVariants } from '../hooks/use-live-variants';
import { useProductWorkflowPending } from '../hooks/use-product-workflow-mutation';
import { variantsHelp } from './ProductFormSections';
import { VariantDialog } from './VariantDialog';

function wizardDimensionOf(attribute: ProductAttribute): WizardDimension {
  const masterData = Boolean(attribute.mdId);
  return {
    id: attribute.id,
    attribute: attribute.attribute,
    mdId: attribute.mdId,
    isActive: attribute.isActive,
    options: attribute.product_attribute_options.map((option) => {
      const split = masterData ? splitStoredValue(option.value) : { value: option.value, unit: '' };
      return { id: option.id, value: split.value, unit: split.unit, finalValue: option.value, isActive: option.isActive, optionImg: option.optionImg, optionImage: (option.option_images ?? []).map((image) => ({ id: image.id, image: image.large, isFeatured: image.isFeatured })) };
    }),
  };
}

type Pending = { kind: 'dimension'; attribute: ProductAttribute } | { kind: 'option'; attribute: ProductAttribute; option: ProductAttributeOption };

const wait = () => toast({ title: 'Esperá un momento', description: 'Estamos terminando de guardar esta variante. Probá borrarla en un par de segundos.', variant: 'warning', duration: 4000 });

export function LiveVariantsSection({ productId }: { productId: string }) {
  const list = useProductAttributes(productId);
  const syncing = useProductWorkflowPending(productId);
  const live = useLiveVariants(productId);
  const reset = useVariantWizardStore((state) => state.reset);
  const setOption = useVariantWizardStore((state) => state.setOption);
  const [dialog, setDialog] = useState<'new' | 'options' | null>(null);
  const [optionsOf, setOptionsOf] = useState<ProductAttribute | null>(null);
  const [renaming, setRenaming] = useState<{ attribute: ProductAttribute; name: string; error: string } | null>(null);
  const [deleting, setDeleting] = useState<Pending | null>(null);
  const active = list.items.filter((attribute) => attribute.isActive);
  const addVariant = useSingleFlight(async (dimension: WizardDimension) => live.addVariant.mutate({ dimension }));

  const askDelete = (pending: Pending) => {
    const id = pending.kind === 'dimension' ? pending.attribute.id : pending.option.id;
    if (isTemporaryId(id) || isTemporaryId(pending.attribute.id)) return wait();
    setDeleting(pending);
  };
  const onlyOption = deleting?.kind === 'option' && deleting.attribute.product_attribute_options.filter((option) => option.isActive).length === 1;
  const confirmDelete = () => {
    if (!deleting) return;
    if (deleting.kind === 'dimension' || onlyOption) live.deleteDimension.mutate({ attribute: deleting.attribute });
    else live.deleteOption.mutate({ attribute: deleting.attribute, option: deleting.option });
    setDeleting(null);
  };
  const openOptions = (attribute: ProductAttribute, option?: ProductAttributeOption) => {
    const dimension = wizardDimensionOf(attribute);
    reset(dimension, 2);
    if (option) {
      const entry = dimension.options.find((item) => item.id === option.id);
      if (entry) setOption({ ...entry, editing: entry.id });
    }
    setOptionsOf(attribute);
    setDialog('options');
  };

  return (
    <FormSection title="Variantes del producto" hint={variantsHelp}>
      <div className="flex items-center justify-between gap-2">
        <p className="text-sm font-medium">Variantes agregadas:</p>
        {syncing && (
          <span className="flex items-center gap-1 text-sm text-sky-700" role="status">
            <Loader2 className="h-4 w-4" aria-hidden /> Sincronizando…
          </span>
        )}
      </div>
      {list.query.isError && <Alert variant="destructive"><AlertDescription>No se pudieron traer las variantes del producto.</AlertDescription></Alert>}
      {active.length === 0 ? (
        <p className="text-sm text-slate-500">No hay variantes aún...</p>
      ) : (
        <ul className="grid gap-2">
          {active.map((attribute) => (
            <li key={attribute.id} className="grid gap-2 rounded-md border border-slate-200 p-3 text-sm dark:border-slate-800" data-testid={`variant-${attribute.attribute}`}>
              <div className="flex flex-wrap items-center justify-between gap-2">
                <span className="font-medium">Opciones de {attribute.attribute}:</span>
                <span className="flex flex-wrap gap-1">
                  <Button type="button" size="sm" variant="ghost" onClick={() => openOptions(attribute)}>Agregar otra opción</Button>
                  <Button type="button" size="sm" variant="ghost" onClick={() => setRenaming({ attribute, name: attribute.attribute, error: '' })}>
                    <Pencil className="h-4 w-4" /> Editar variante {attribute.attribute}
                  </Button>
                  <Button type="button" size="sm" variant="ghost" className="text-red-600" onClick={() => askDelete({ kind: 'dimension', attribute })}>
                    <Trash2 className="h-4 w-4" /> Eliminar variante {attribute.attribute}
                  </Button>
                </span>
              </div>
              <ul className="grid gap-1">
                {attribute.product_attribute_options.filter((option) => option.isActive).map((option) => (
                  <li key={option.id} className="flex items-center gap-2">
                    <span>{attribute.attribute} &gt; {option.value}</span>
                    <Button type="button" size="icon" variant="ghost" aria-label={`Editar opción ${option.value}`} onClick={() => openOptions(attribute, option)}>
                      <Pencil className="h-4 w-4" />
                    </Button>
                    <Button type="button" size="icon" variant="ghost" aria-label={`Eliminar opción ${option.value}`} onClick={() => askDelete({ kind: 'option', attribute, option })}>
                      <Trash2 className="h-4 w-4 text-red-600" />
                    </Button>
                  </li>
                ))}
              </ul>
            </li>
          ))}
        </ul>
      )}
      <Button type="button" variant="outline" size="sm" className="justify-self-start" onClick={() => { reset(); setDialog('new'); }}>
        {active.length ? 'Agregar otra variante' : 'Agregar variante'}
      </Button>
      <VariantDialog
        open={dialog === 'new'}
        onOpenChange={(open) => setDialog(open ? 'new' : null)}
        dimensions={active}
        mode={{ kind: 'live', sending: false, onFinish: (dimension) => void addVariant(dimension) }}
      />
      {optionsOf && (
        <VariantDialog
          open={dialog === 'options'}
          onOpenChange={(open) => { setDialog(open ? 'options' : null); if (!open) setOptionsOf(null); }}
          dimensions={active}
          mode={{
            kind: 'options',
            onAdd: (option) => live.addOption.mutate({ attribute: optionsOf, option }),
            onEdit: (option, previous) => {
              const stored = optionsOf.product_attribute_options.find((entry) => entry.id === previous.id);
              if (!stored) return;
              const featured = (entries: typeof option.optionImage) => entries.map((entry) => `${entry.id}:${entry.isFeatured}`).join('|');
              live.editOption.mutate({
                attribute: optionsOf,
                option: stored,
                value: option.finalValue,
                optionImg: option.optionImg !== previous.optionImg ? option.optionImg : null,
                images: option.optionImage,
                imagesChanged: featured(option.optionImage) !== featured(previous.optionImage),
              });
            },
          }}
        />
      )}
      <Modal open={renaming !== null} onOpenChange={(open) => !open && setRenaming(null)} title="Editar variante">
        {renaming && (
          <div className="grid w-[min(28rem,90vw)] gap-3">
            {renaming.attribute.mdId && <Alert variant="info"><AlertDescription>No puedes editar una variante fraccionable. Debes eliminarla y crear otra.</AlertDescription></Alert>}
            <Input
              id="rename-variant"
              label="Modificar nombre de la variante"
              value={renaming.name}
              disabled={Boolean(renaming.attribute.mdId)}
              onChange={(event) => setRenaming({ ...renaming, name: event.target.value, error: '' })}
              errors={renaming.error ? [renaming.error] : []}
            />
            <LoadingButton
              type="button"
              disabled={Boolean(renaming.attribute.mdId) || renaming.name.trim() === renaming.attribute.attribute}
              onClick={() => {
                const problem = dimensionNameError(renaming.name, active, renaming.attribute.id);
                if (problem) return setRenaming({ ...renaming, error: problem });
                live.rename.mutate({ attribute: renaming.attribute, name: renaming.name.trim() });
                setRenaming(null);
              }}
            >
              Editar variante
            </LoadingButton>
          </div>
        )}
      </Modal>
      <ConfirmDialog
        open={deleting !== null}
        onOpenChange={(open) => !open && setDeleting(null)}
        title={deleting?.kind === 'option' && !onlyOption ? 'Eliminar opción' : 'Eliminar variante'}
        description={
          deleting?.kind === 'option' ? (
            <>
              ¿Estás seguro de que querés eliminar la opción {deleting.option.value}?
              {onlyOption && <><br />¡Atención!  Al ser la única opción de la variante, se eliminará la variante también.</>}
            </>
          ) : (
            <>
              ¿Estás seguro de que querés eliminar la variante {deleting?.attribute.attribute}?<br />
              ¡Atención! Se eliminará esta variante, como así también todas las opciones de la misma.
            </>
          )
        }
        confirmText="Eliminar"
        confirmVariant="destructive"
        onConfirm={confirmDelete}
      />
    </FormSection>
  );
}
