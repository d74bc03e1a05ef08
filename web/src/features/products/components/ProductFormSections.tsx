// The sections the add form and the edit page share. Each takes the form's
// values and one setter; the edit page swaps the variant section for its
// live one.

import { Pencil, Trash2 } from 'lucide-react';
import { useState } from 'react';
import { categoryPath } from '@/services/catalog/catalog-text';
import { useCategories } from '@/services/catalog/catalog-lists';
import { PickerReadFailure, type RetryableRead } from '@/ui/alert';
import { Button } from '@/ui/button';
import { Textarea } from '@/ui/fields';
import { DescriptionEditor } from '@/ui/form-pieces/DescriptionEditor';
import { galleryEntriesOf, toggleFeatured } from '@/lib/files/image-file';
import { ImageDropZone, ImageGallery } from '@/ui/form-pieces/ImageDropZone';
import { ImageField } from '@/ui/form-pieces/ImageField';
import { FormSection } from '@/ui/FormSection';
import { Input } from '@/ui/input';
import { BrandsDialog, brandsFailure } from '@/ui/pickers/catalog-pickers';
import { Switch, SwitchRow } from '@/ui/switch';
import type { ProductFormValues } from '../logic/product-form';
import { useVariantWizardStore, type WizardDimension } from '../logic/variant-wizard-store';
import { CategoryDialog, categoriesFailure } from './CategoryDialog';
import { VariantDialog } from './VariantDialog';

export type FormProps = {
  values: ProductFormValues;
  set: <K extends keyof ProductFormValues>(key: K, value: ProductFormValues[K]) => void;
  errors: Partial<Record<string, string>>;
};

const FieldError = ({ text }: { text?: string }) => (text ? <p className="text-xs text-red-600">{text}</p> : null);

export function GeneralSection({ values, set, errors }: FormProps) {
  return (
    <FormSection title="Información general" hint="Aquí debes colocar la información general del producto. Puedes agregar una descripción tanto corta como larga que servirán al momento de presentarlos en tu e-commerce.">
      <ImageField label="Imagen principal del producto" value={values.image} onChange={(image) => set('image', image)} />
      <Input squared id="product-title" label="Nombre" required placeholder="Nombre del producto" value={values.title} onChange={(event) => set('title', event.target.value)} errors={errors.title ? [errors.title] : []} />
      <div className="grid gap-1">
        <label htmlFor="product-short" className="text-sm font-medium text-slate-700 dark:text-slate-300">Descripción corta</label>
        <Textarea id="product-short" placeholder="Descripción corta del producto" value={values.shortDescription} onChange={(event) => set('shortDescription', event.target.value)} />
      </div>
      <div className="grid gap-1">
        <span className="text-sm font-medium text-slate-700 dark:text-slate-300">Descripción larga</span>
        <DescriptionEditor value={values.longDescription} onChange={(html) => set('longDescription', html)} />
      </div>
    </FormSection>
  );
}

/** The category and the brand; `brandsRead` is the screen's own read of the brands, said here when it failed. */
export function CategoryBrandSection({ values, set, errors, brandsRead }: FormProps & { brandsRead?: RetryableRead & { isError: boolean } }) {
  const [dialog, setDialog] = useState<'category' | 'brand' | null>(null);
  const categories = useCategories();
  const path = values.category?.path ?? [];
  return (
    <FormSection title="Categoría y Marca">
      <div className="grid gap-4 md:grid-cols-2">
        <div className="grid content-start gap-2 text-sm">
          {values.category ? (
            <p>
              Categoría seleccionada:{' '}
              {path.length > 1 && <span className="block text-xs text-slate-500">{path.slice(0, -1).join(' > ')}</span>}
              <span className="font-medium">{values.category.name}</span>
            </p>
          ) : (
            <p className="text-slate-500">No hay categoría seleccionada</p>
          )}
          <Button type="button" variant="outline" size="sm" className="justify-self-start" onClick={() => setDialog('category')}>Agregar categoría</Button>
          <FieldError text={errors.category} />
          {categories.query.isError && <PickerReadFailure read={categories.query} sentence={categoriesFailure} />}
        </div>
        <div className="grid content-start gap-2 text-sm">
          {values.brand ? <p>Marca seleccionada: <span className="font-medium">{values.brand.name}</span></p> : <p className="text-slate-500">No hay marca seleccionada</p>}
          <Button type="button" variant="outline" size="sm" className="justify-self-start" onClick={() => setDialog('brand')}>Agregar marca</Button>
          <FieldError text={errors.brand} />
          {brandsRead?.isError && <PickerReadFailure read={brandsRead} sentence={brandsFailure} />}
        </div>
      </div>
      <CategoryDialog
        open={dialog === 'category'}
        onOpenChange={(open) => !open && setDialog(null)}
        onChoose={(row) => set('category', { id: row.categoryId, name: row.name, path: categoryPath(row, categories.items) })}
      />
      <BrandsDialog
        open={dialog === 'brand'}
        onOpenChange={(open) => !open && setDialog(null)}
        title="Seleccionar marca"
        held={values.brand ? [{ id: values.brand.id, name: values.brand.name } as never] : []}
        onApply={(selection) => {
          const picked = selection.find((entry) => entry.item.id !== values.brand?.id) ?? selection[0];
          set('brand', picked ? { id: picked.item.id, name: picked.item.name } : null);
        }}
      />
    </FormSection>
  );
}

export function VisibilitySection({ values, set }: FormProps) {
  return (
    <FormSection title="Visibilidad del producto" hint="Configurá dónde se muestra este producto: en la aplicación de gestión y/o en tu tienda online.">
      <SwitchRow id="product-active" label="Visible en la aplicación" checked={values.isActive} onCheckedChange={(isActive) => set('isActive', isActive)} />
      <SwitchRow id="product-ecommerce" label="Visible en la tienda online" checked={values.isEcommerceActive} onCheckedChange={(isEcommerceActive) => set('isEcommerceActive', isEcommerceActive)} />
    </FormSection>
  );
}

export function ImagesSection({ values, set }: FormProps) {
  return (
    <FormSection title="Imágenes del producto">
      <ImageDropZone label="Imagenes del producto" onFiles={(files) => set('images', [...values.images, ...galleryEntriesOf(files)])} />
      <ImageGallery entries={values.images} onRemove={(id) => set('images', values.images.filter((entry) => entry.id !== id))} onFeature={(id) => set('images', toggleFeatured(values.images, id))} />
    </FormSection>
  );
}

export const variantsHelp = 'Aquí puedes indicar si un producto tiene más de una variante, como por ejemplo: peso, volumen, medidas, etc. y su valor, por ejemplo: 5kg, 3lts, 10cm, etc.';

export function VariantsSwitch({ values, set }: Pick<FormProps, 'values' | 'set'>) {
  return (
    <label className="flex items-center gap-3 text-sm">
      <Switch checked={values.hasVariants} onCheckedChange={(hasVariants) => set('hasVariants', hasVariants)} aria-label="El producto tiene variantes" />
      {values.hasVariants ? 'El producto tiene variantes' : 'El producto no tiene variantes'}
    </label>
  );
}

/** The add form's variants: dimensions built by the wizard into the form's own list. */
export function FormVariantsSection({ values, set }: FormProps) {
  const [open, setOpen] = useState(false);
  const [editing, setEditing] = useState<number | null>(null);
  const reset = useVariantWizardStore((state) => state.reset);
  const active = values.attributes.filter((dimension) => dimension.isActive);
  const finish = (dimension: WizardDimension) => {
    set('attributes', editing === null ? [...values.attributes, dimension] : values.attributes.map((entry, index) => (index === editing ? dimension : entry)));
    setEditing(null);
  };
  return (
    <FormSection title="Variantes del producto" hint={variantsHelp}>
      <VariantsSwitch values={values} set={set} />
      {values.hasVariants && (
        <>
          <p className="text-sm font-medium">Variantes agregadas:</p>
          {active.length === 0 ? (
            <p className="text-sm text-slate-500">No hay variantes aún...</p>
          ) : (
            <ul className="grid gap-2">
              {values.attributes.map((dimension, index) =>
                dimension.isActive ? (
                  <li key={dimension.id} className="grid gap-1 rounded-md border border-slate-200 p-3 text-sm dark:border-slate-800">
                    <div className="flex items-center justify-between gap-2">
                      <span className="font-medium">Opciones de {dimension.attribute}:</span>
                      <span className="flex gap-1">
                        <Button type="button" size="sm" variant="ghost" onClick={() => { reset(dimension, 2); setEditing(index); setOpen(true); }}>
                          <Pencil className="h-4 w-4" /> Editar variante {dimension.attribute}
                        </Button>
                        <Button type="button" size="sm" variant="ghost" className="text-red-600" onClick={() => set('attributes', values.attributes.filter((_, at) => at !== index))}>
                          <Trash2 className="h-4 w-4" /> Eliminar variante {dimension.attribute}
                        </Button>
                      </span>
                    </div>
                    <ul className="flex flex-wrap gap-2">
                      {dimension.options.filter((option) => option.isActive).map((option) => <li key={option.id} className="rounded bg-slate-100 px-2 py-0.5 dark:bg-slate-800">{dimension.attribute} &gt; {option.finalValue}</li>)}
                    </ul>
                  </li>
                ) : null,
              )}
            </ul>
          )}
          <Button type="button" variant="outline" size="sm" className="justify-self-start" onClick={() => { reset(); setEditing(null); setOpen(true); }}>
            {active.length ? 'Agregar otra variante' : 'Agregar variante'}
          </Button>
          <VariantDialog
            open={open}
            onOpenChange={setOpen}
            title={editing === null ? 'Agregar variante' : 'Editar variante'}
            dimensions={values.attributes.filter((_, index) => index !== editing)}
            mode={{ kind: 'form', editing: editing !== null, onFinish: finish }}
          />
        </>
      )}
    </FormSection>
  );
}

/** The line under a held button: why it waits. */
export function HeldLine({ held, failing }: { held: boolean; failing: string[] }) {
  if (!held && failing.length === 0) return null;
  return (
    <p className="text-xs text-slate-500">
      {held && 'Botón deshabilitado. '}
      {failing.length > 0 && `Errores de validación: ${failing.join(', ')}`}
    </p>
  );
}
