// The custom brand's form (creation) and the brand edit form.

import { useState } from 'react';
import { useNavigate } from 'react-router';
import { useQueryClient } from '@tanstack/react-query';
import { errorCodeOf } from '@/lib/errors/error-text';
import { queryKeys } from '@/lib/query-keys';
import { createBrand, editBrand } from '@/services/catalog/brand-writes';
import { useImageUpload } from '@/services/catalog/image-upload';
import { useBrands, type Brand } from '@/services/catalog/catalog-lists';
import { whereBoth } from '@/services/graphql/query-params';
import { useBusinessId } from '@/services/session/auth-store';
import { LoadingButton } from '@/ui/button';
import { FormPageFaces } from '@/ui/form-page-faces';
import { FormSection } from '@/ui/FormSection';
import { ImageField, type ImageValue } from '@/ui/form-pieces/ImageField';
import { Input } from '@/ui/input';
import { editNameError, submitNameError, typingNameError } from '../logic/brand-rules';
import { useBrandStore } from '../logic/brand-store';
import { destinations } from '@/lib/destinations';
import { failureLine } from '@/lib/errors/failure-sentence';

const listPath = destinations.proveedoresMarcas.href();

export function BrandForm({ stored, onAnother }: { stored?: Brand; onAnother?: () => void }) {
  const navigate = useNavigate();
  const queryClient = useQueryClient();
  const businessId = useBusinessId() ?? '';
  const { uploadMainImage } = useImageUpload();
  const store = useBrandStore();
  const others = useBrands({ operators: whereBoth('deleted', '_eq', '$deleted', false, 'Boolean'), extraKey: ['brand-names'], hasPagination: false });
  const [name, setName] = useState(stored?.name ?? '');
  const [image, setImage] = useState<ImageValue>(stored?.imgUrl || null);
  const [submitError, setSubmitError] = useState<string>();
  const editing = Boolean(stored);
  const changed = !stored || name !== stored.name || image !== (stored.imgUrl || null);
  const nameError = submitError ?? (stored ? editNameError(name, others.items, stored.id) : typingNameError(name, others.items));

  async function submit() {
    // Read from the store itself: a second click can come before the page re-renders.
    if (!name.trim() || useBrandStore.getState().isLoading) return;
    if (!stored) {
      const exact = submitNameError(name, others.items);
      if (exact) return setSubmitError(exact);
    } else if (nameError) return;
    store.setIsLoading(true);
    try {
      // An image left as it was goes back as it is; a new file is uploaded first.
      const imgUrl = image instanceof File ? await uploadMainImage(image, { type: 'brand' }) : (image ?? '');
      if (stored) await editBrand(stored.id, { name: name.trim(), imgUrl });
      else await createBrand(businessId, { name: name.trim(), imgUrl });
      await queryClient.invalidateQueries({ queryKey: [queryKeys.brands] });
      store.setSuccess(true);
    } catch (error) {
      // A brand failure without a code is the back office refusing a repeated name.
      const code = errorCodeOf(error);
      store.setError(code === 'UNKNOWN_ERROR' ? 'DUPLICATE_ITEM' : code);
    } finally {
      store.setIsLoading(false);
    }
  }

  return (
    <FormPageFaces
      isLoading={store.isLoading}
      error={store.error}
      success={store.success}
      errorText={(message) => failureLine(`Hubo un error al ${editing ? 'editar' : 'agregar'} la marca`, message)}
      successText={editing ? 'La marca se editó correctamente.' : 'La marca se agregó correctamente.'}
      successLinks={[{ label: 'Volver a marcas', onClick: () => navigate(listPath) }, ...(onAnother ? [{ label: 'Agregar otra marca', onClick: onAnother }] : [])]}
      onRetry={() => store.cleanErrors()}
    >
      <form
        className="grid max-w-2xl gap-4"
        onSubmit={(event) => {
          event.preventDefault();
          void submit();
        }}
      >
        <FormSection title="Información general">
          <ImageField label="Imagen de la marca" value={image} onChange={setImage} />
          <Input
            squared
            id="brand-name"
            label="Nombre"
            required
            placeholder="Nombre de la marca"
            value={name}
            onChange={(event) => {
              setName(event.target.value);
              setSubmitError(undefined);
            }}
            errors={nameError ? [nameError] : []}
          />
        </FormSection>
        <div>
          <LoadingButton type="submit" loading={store.isLoading} disabled={!name.trim() || (editing && (!changed || Boolean(nameError)))}>
            {editing ? 'Editar marca' : 'Agregar marca'}
          </LoadingButton>
        </div>
      </form>
    </FormPageFaces>
  );
}
