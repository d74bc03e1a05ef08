// "/inventario/productos/editar/:productId": the product the list card
// stored. Suppliers and variants change the back office at once; the rest
// waits for "Finalizar edición".

import { useEffect, useState } from 'react';
import { useNavigate } from 'react-router';
import { defaultProductTypeId, imageStoreRoot } from '@/lib/config';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { useStoredEntity } from '@/lib/stores/edit-store-pages';
import { categoryPath } from '@/services/catalog/catalog-text';
import { useCategories } from '@/services/catalog/catalog-lists';
import { editProduct } from '@/services/catalog/product-writes';
import { useBusinessId } from '@/services/session/auth-store';
import { LoadingButton } from '@/ui/button';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { FormPageFaces } from '@/ui/form-page-faces';
import type { EditableProduct } from '../logic/edit-entity';
import { issuesByField } from '../logic/form-errors';
import { fieldNames, productSchema, submitHeld, type ProductFormValues } from '../logic/product-form';
import { dimensionFieldsOf, galleryBody, galleryChanged, imageUpdate, updateBody, type SupplierEntry } from '../logic/product-payloads';
import { useEditProductStore } from '../logic/product-stores';
import { useLiveSuppliers } from '../hooks/use-live-suppliers';
import { useProductPictures } from '../hooks/use-product-pictures';
import { useProductSubmission } from '../hooks/use-product-submission';
import { productCrumbs } from './crumbs';
import { DimensionsSection } from './DimensionsSection';
import { LiveVariantsSection } from './LiveVariantsSection';
import { CategoryBrandSection, GeneralSection, HeldLine, ImagesSection, VisibilitySection } from './ProductFormSections';
import { RemoveSupplierDialog } from './RemoveSupplierDialog';
import { SuppliersSection } from './SuppliersSection';
import { destinations } from '@/lib/destinations';
import { textOf } from '@/lib/format/text';
import { failureLine } from '@/lib/errors/failure-sentence';

function initialValues(product: EditableProduct): ProductFormValues {
  const dimension = product.dimension;
  return {
    title: textOf(product.title),
    shortDescription: product.shortDescription ?? '',
    longDescription: product.longDescription ?? '',
    image: product.image ?? null,
    images: (product.products_images ?? []).map((image) => ({ id: image.id, image: image.large, isFeatured: image.isFeatured })),
    suppliers: (product.suppliers ?? []).map(({ supplierId, name, priority }) => ({ supplierId, name: textOf(name), priority })),
    category: product.categoryId ? { id: product.categoryId, name: '', path: [] } : null,
    brand: product.rel_brand ? { id: product.rel_brand.id, name: product.rel_brand.name } : null,
    isActive: product.isActive,
    isEcommerceActive: product.isEcommerceActive,
    hasVariants: product.attributes.some((attribute) => attribute.isActive),
    attributes: [],
    withDimensions: Boolean(dimension && (Number(dimension.weight?.quantity) > 0 || Number(dimension.height) > 0 || Number(dimension.width) > 0)),
    dimension: dimensionFieldsOf(dimension),
    sizeChart: product.sizeChart ?? { headers: [], rows: [] },
  };
}

export function EditProduct() {
  const product = useStoredEntity(useEditProductStore);
  if (!product?.id) return null;
  return <ProductEditor product={product} />;
}

function ProductEditor({ product }: { product: EditableProduct }) {
  const navigate = useNavigate();
  const businessId = useBusinessId() ?? '';
  const store = useEditProductStore();
  const categories = useCategories();
  const [values, setValues] = useState(() => initialValues(product));
  const [errors, setErrors] = useState<Record<string, string>>({});
  const [removing, setRemoving] = useState<SupplierEntry | null>(null);
  const pictures = useProductPictures();
  const submitProduct = useProductSubmission(store);
  const live = useLiveSuppliers(product.id, initialValues(product).suppliers);
  const set = <K extends keyof ProductFormValues>(key: K, value: ProductFormValues[K]) => setValues((current) => ({ ...current, [key]: value }));
  // "Aplicar" of the supplier picker is sent once; a refusal keeps the dialog open.
  const addSuppliers = useSingleFlight(async (picked: SupplierEntry[]) => {
    if (!(await live.add(picked))) throw new Error('refused');
  });

  // The stored category's name and path, once the categories are read.
  useEffect(() => {
    const row = categories.items.find((entry) => entry.categoryId === values.category?.id);
    if (row && values.category && !values.category.name) set('category', { id: row.categoryId, name: row.name, path: categoryPath(row, categories.items) });
  }, [categories.items, values.category]);

  const current = { ...values, suppliers: live.suppliers };
  const checked = productSchema.safeParse(current);
  const failing = [...new Set(Object.keys(issuesByField(checked.error)).map((key) => fieldNames[key.split('.')[0]] ?? key))];
  const held = submitHeld({ ...current, hasVariants: false });

  const submit = useSingleFlight(async () => {
    const found = issuesByField(checked.error);
    setErrors(found);
    if (!checked.success) return;
    await submitProduct(async () => {
      const uploaded = values.image instanceof File ? await pictures.mainImage(values.image) : undefined;
      const images = galleryChanged(values.images, product.products_images ?? []) ? galleryBody(values.images, await pictures.uploadNew(values.images), imageStoreRoot) : null;
      const body = updateBody(
        { ...values, categoryId: values.category!.id, brandId: values.brand!.id },
        { image: imageUpdate(values.image, product.image, uploaded ?? undefined), images, productTypeId: product.productTypeId ?? defaultProductTypeId, businessId },
      );
      return editProduct(product.id, body);
    });
  });

  return (
    <div className="grid gap-4 p-6">
      <Breadcrumbs items={productCrumbs({ name: `Editar: ${product.title}`, path: destinations.inventarioProductosEditar.href({ productId: product.id }) })} />
      <PageHeader title="Editar producto" />
      <FormPageFaces
        isLoading={store.isLoading}
        error={store.error}
        success={store.success}
        errorText={(message) => failureLine(`Hubo un error al editar el producto`, message)}
        successText="El producto se editó correctamente."
        successLinks={[{ label: 'Volver a productos', onClick: () => navigate(destinations.inventarioProductos.href()) }]}
        onRetry={() => store.cleanErrors()}
      >
        <form
          className="grid max-w-4xl gap-4"
          onSubmit={(event) => {
            event.preventDefault();
            void submit();
          }}
        >
          <GeneralSection values={values} set={set} errors={errors} />
          <SuppliersSection
            suppliers={live.suppliers}
            error={errors.suppliers}
            busy={live.changingPriority}
            busyText="Cambiando prioridad..."
            onPriority={(supplierId, priority) => void live.changePriority(supplierId, priority)}
            onRemove={setRemoving}
            onPick={addSuppliers}
          />
          <CategoryBrandSection values={values} set={set} errors={errors} />
          <VisibilitySection values={values} set={set} errors={errors} />
          <LiveVariantsSection productId={product.id} />
          <DimensionsSection values={values} set={set} errors={errors} />
          <ImagesSection values={values} set={set} errors={errors} />
          <div className="grid gap-1">
            <div>
              <LoadingButton type="submit" loading={store.isLoading} disabled={held}>
                Finalizar edición
              </LoadingButton>
            </div>
            <HeldLine held={held} failing={failing} />
          </div>
        </form>
      </FormPageFaces>
      {removing && <RemoveSupplierDialog entry={removing} onClose={() => setRemoving(null)} onRemove={(reassign) => live.remove(removing, reassign)} />}
    </div>
  );
}
