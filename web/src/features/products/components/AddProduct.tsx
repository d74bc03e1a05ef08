// "/inventario/productos/agregar": a new product with its suppliers, category,
// brand, visibility, variants and pictures. Pictures are uploaded first; the
// product goes in one POST, sent once however often the button is pressed.

import { useState } from 'react';
import { useNavigate } from 'react-router';
import { defaultProductTypeId, imageStoreRoot } from '@/lib/config';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { useFreshEditStore } from '@/lib/stores/edit-store-pages';
import { whereBoth } from '@/services/graphql/query-params';
import { useBrands } from '@/services/catalog/catalog-lists';
import { createProduct } from '@/services/catalog/product-writes';
import { useBusinessId } from '@/services/session/auth-store';
import { MessageAlert } from '@/ui/alert';
import { Button, LoadingButton } from '@/ui/button';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { SpinnerBox } from '@/ui/feedback';
import { FormPageFaces } from '@/ui/form-page-faces';
import { swapPriority, withoutSupplier } from '@/domain/catalog/supplier-priorities';
import { issuesByField } from '../logic/form-errors';
import { emptyProductValues, productSchema, submitHeld, type ProductFormValues } from '../logic/product-form';
import { creationBody, galleryBody } from '../logic/product-payloads';
import { useAddProductStore } from '../logic/product-stores';
import { useProductPictures } from '../hooks/use-product-pictures';
import { useProductSubmission } from '../hooks/use-product-submission';
import { productCrumbs } from './crumbs';
import { CategoryBrandSection, FormVariantsSection, GeneralSection, ImagesSection, VisibilitySection } from './ProductFormSections';
import { SuppliersSection } from './SuppliersSection';
import { destinations } from '@/lib/destinations';
import { failureLine } from '@/lib/errors/failure-sentence';

export function AddProduct() {
  const navigate = useNavigate();
  const businessId = useBusinessId() ?? '';
  const store = useAddProductStore();
  const clean = useFreshEditStore(useAddProductStore);
  const [values, setValues] = useState<ProductFormValues>(emptyProductValues);
  const [errors, setErrors] = useState<Record<string, string>>({});
  const pictures = useProductPictures();
  const submitProduct = useProductSubmission(store);
  const brands = useBrands({ operators: whereBoth('deleted', '_eq', '$deleted', false, 'Boolean'), extraKey: ['for-products'] });
  const set = <K extends keyof ProductFormValues>(key: K, value: ProductFormValues[K]) => setValues((current) => ({ ...current, [key]: value }));

  const submit = useSingleFlight(async () => {
    const checked = productSchema.safeParse(values);
    const found = issuesByField(checked.error);
    setErrors(found);
    if (!checked.success) return;
    await submitProduct(async () => {
      const image = await pictures.mainImage(values.image);
      const images = galleryBody(values.images, await pictures.uploadNew(values.images), imageStoreRoot);
      const attributes = values.hasVariants ? await pictures.creationAttributes(values.attributes) : [];
      const body = creationBody(
        { ...values, categoryId: values.category!.id, brandId: values.brand!.id },
        { image, images, attributes, productTypeId: defaultProductTypeId, businessId },
      );
      return createProduct(body);
    });
  });

  const again = () => {
    clean();
    setValues(emptyProductValues());
    setErrors({});
  };
  const held = submitHeld(values);
  const noBrands = !brands.query.isLoading && !brands.query.isError && brands.total === 0;

  return (
    <div className="grid gap-4 p-6">
      <Breadcrumbs items={productCrumbs({ name: 'Agregar', path: destinations.inventarioProductosAgregar.href() })} />
      <PageHeader title="Agregar producto" />
      {brands.query.isLoading ? (
        <SpinnerBox />
      ) : noBrands ? (
        <div className="grid max-w-2xl gap-3">
          <MessageAlert variant="warning" message="No tienes marcas. Por favor, crea una marca primero para poder agregar un producto." />
          <div>
            <Button onClick={() => navigate(destinations.proveedoresMarcas.href())}>Ir a Marcas</Button>
          </div>
        </div>
      ) : (
        <FormPageFaces
          isLoading={store.isLoading}
          error={store.error}
          success={store.success}
          errorText={(message) => failureLine(`Hubo un error al agregar el producto`, message)}
          successText="El producto se agregó correctamente."
          successLinks={[{ label: 'Volver a productos', onClick: () => { again(); navigate(destinations.inventarioProductos.href()); } }, { label: 'Agregar otro producto', onClick: again }]}
          onRetry={() => store.cleanErrors()}
        >
          <form
            className="grid max-w-4xl gap-4"
            onSubmit={(event) => {
              event.preventDefault();
              if (values.suppliers.length === 0) setErrors((current) => ({ ...current, suppliers: 'Debe agregar al menos un proveedor' }));
              void submit();
            }}
          >
            <GeneralSection values={values} set={set} errors={errors} />
            <SuppliersSection
              suppliers={values.suppliers}
              error={errors.suppliers}
              onPriority={(supplierId, priority) => set('suppliers', swapPriority(values.suppliers, supplierId, priority))}
              onRemove={(entry) => set('suppliers', withoutSupplier(values.suppliers, entry.supplierId))}
              onPick={(next) => set('suppliers', next)}
            />
            <CategoryBrandSection values={values} set={set} errors={errors} brandsRead={brands.query} />
            <VisibilitySection values={values} set={set} errors={errors} />
            <FormVariantsSection values={values} set={set} errors={errors} />
            <ImagesSection values={values} set={set} errors={errors} />
            <div>
              <LoadingButton type="submit" loading={store.isLoading} disabled={held}>
                Agregar producto
              </LoadingButton>
            </div>
          </form>
        </FormPageFaces>
      )}
    </div>
  );
}
