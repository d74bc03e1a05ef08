// The one form of the three category pages: a root, a sub-category or an edit.

import { useState } from 'react';
import { useNavigate } from 'react-router';
import { useQueryClient } from '@tanstack/react-query';
import { errorCodeOf } from '@/lib/errors/error-text';
import { queryKeys } from '@/lib/query-keys';
import { createCategory, editCategory } from '@/services/catalog/category-writes';
import { useImageUpload } from '@/services/catalog/image-upload';
import { useBusinessId } from '@/services/session/auth-store';
import type { CategoryRow } from '@/services/catalog/catalog-lists';
import { LoadingButton } from '@/ui/button';
import { FormPageFaces } from '@/ui/form-page-faces';
import { FormSection } from '@/ui/FormSection';
import { ImageField } from '@/ui/form-pieces/ImageField';
import { Input } from '@/ui/input';
import { SwitchRow } from '@/ui/switch';
import { createCategoryBody, editCategoryBody, type CategoryFormValues, type CategoryTreeNode } from '../logic/category-tree';
import { useCategoryStore } from '../logic/category-store';
import { destinations } from '@/lib/destinations';
import { failureLine } from '@/lib/errors/failure-sentence';

export type CategoryFormMode = { kind: 'root' } | { kind: 'sub'; parent: CategoryRow | undefined } | { kind: 'edit'; stored: CategoryTreeNode };

const listPath = destinations.inventarioCategorias.href();

export function CategoryForm({ mode }: { mode: CategoryFormMode }) {
  const navigate = useNavigate();
  const queryClient = useQueryClient();
  const businessId = useBusinessId() ?? '';
  const { uploadMainImage } = useImageUpload();
  const store = useCategoryStore();
  const stored = mode.kind === 'edit' ? mode.stored : undefined;
  const initial: CategoryFormValues = {
    name: stored?.name ?? '',
    isEcommerceActive: stored?.isEcommerceActive ?? false,
    isActive: (stored as { isActive?: boolean } | undefined)?.isActive ?? true,
    image: stored?.imageUrl ?? null,
  };
  const [values, setValues] = useState<CategoryFormValues>(initial);
  const [touched, setTouched] = useState(false);
  const isSub = mode.kind === 'sub';
  const what = isSub ? 'sub-categoría' : 'categoría';
  const nameMissing = values.name.trim() === '';
  const waitingForParent = mode.kind === 'sub' && !mode.parent;

  async function submit() {
    setTouched(true);
    // Read from the store itself: a second click can come before the page re-renders.
    if (nameMissing || waitingForParent || useCategoryStore.getState().isLoading) return;
    store.setIsLoading(true);
    try {
      const chosen = values.image instanceof File ? await uploadMainImage(values.image, { type: 'categoryImage' }) : undefined;
      if (mode.kind === 'edit') {
        await editCategory(mode.stored.id, editCategoryBody(values, mode.stored, chosen));
        await queryClient.invalidateQueries({ queryKey: [queryKeys.category, mode.stored.id] });
      } else {
        const parent = mode.kind === 'sub' ? (mode.parent ?? null) : null;
        await createCategory(createCategoryBody(values, businessId, parent, chosen));
      }
      await queryClient.invalidateQueries({ queryKey: [queryKeys.categories] });
      store.setSuccess(true);
    } catch (error) {
      store.setError(errorCodeOf(error));
    } finally {
      store.setIsLoading(false);
    }
  }

  const action = mode.kind === 'edit' ? 'editar' : 'agregar';
  return (
    <FormPageFaces
      isLoading={store.isLoading}
      error={store.error}
      success={store.success}
      errorText={(message) => failureLine(`Hubo un error al ${action} la ${what}`, message)}
      successText={mode.kind === 'edit' ? 'La categoría se editó correctamente.' : `La ${what} se agregó correctamente.`}
      successLinks={[
        { label: 'Volver a categorías', onClick: () => navigate(listPath) },
        ...(mode.kind === 'edit'
          ? []
          : [
              {
                label: isSub ? 'Agregar otra sub-categoría' : 'Agregar otra categoría',
                onClick: () => {
                  setValues(initial);
                  setTouched(false);
                  store.clean();
                },
              },
            ]),
      ]}
      onRetry={() => store.cleanErrors()}
    >
      <form
        className="grid max-w-3xl gap-4"
        onSubmit={(event) => {
          event.preventDefault();
          void submit();
        }}
      >
        <FormSection
          title="Información general"
          hint={mode.kind === 'edit' ? 'Aquí debes modificar los datos básicos de la categoría que deseas editar.' : `Aquí debes colocar los datos básicos de la ${what} que deseas agregar.`}
        >
          <ImageField label={`Imagen de la ${what}`} value={values.image} onChange={(image) => setValues({ ...values, image })} />
          <Input
            id="category-name"
            label="Nombre"
            required
            squared
            placeholder={`Nombre de la ${what}`}
            value={values.name}
            onChange={(event) => setValues({ ...values, name: event.target.value })}
            onBlur={() => setTouched(true)}
            errors={touched && nameMissing ? ['Este campo es requerido'] : []}
          />
        </FormSection>
        <FormSection title={`Visibilidad de la ${what}`} hint={`Configurá dónde se muestra esta ${what}: en la aplicación de gestión y/o en tu tienda online.`}>
          <SwitchRow id="category-ecommerce" label="Visible en la tienda online" checked={values.isEcommerceActive} onCheckedChange={(isEcommerceActive) => setValues({ ...values, isEcommerceActive })} />
        </FormSection>
        <div>
          <LoadingButton type="submit" loading={store.isLoading || waitingForParent} disabled={nameMissing}>
            {mode.kind === 'edit' ? 'Editar categoría' : isSub ? 'Agregar sub-categoría' : 'Agregar categoría'}
          </LoadingButton>
        </div>
      </form>
    </FormPageFaces>
  );
}
