// The edit page's variant changes, each sent at once as a workflow of the
// product (see useProductWorkflowMutation), shown at once and confirmed by
// reading the product's dimensions again.

import { useQueryClient } from '@tanstack/react-query';
import { addDimension, addDimensionOption, deleteDimension as deleteStoredDimension, deleteDimensionOption, editDimensionOption, renameDimension } from '@/services/catalog/product-attribute-writes';
import { useProductAttributesKey } from '@/services/catalog/product-attributes';
import type { ProductAttribute, ProductAttributeOption } from '@/services/catalog/product-record';
import { useBusinessId } from '@/services/session/auth-store';
import {
  cachedAttributes,
  changedOption,
  dimensionGone,
  dimensionNamed,
  dimensionStored,
  optionGone,
  optionStored,
  optionValued,
  renamedDimension,
  updateCachedAttributes,
  withoutDimension,
  withTemporaryDimension,
  withTemporaryOption,
} from '../logic/attribute-cache';
import { productListsKey } from '../logic/product-cache';
import type { WizardDimension, WizardOption } from '../logic/variant-wizard-store';
import { useProductPictures } from './use-product-pictures';
import { useProductWorkflowMutation, type ProductWorkflowConfig } from './use-product-workflow-mutation';

type AddVariant = { dimension: WizardDimension };
type AddOption = { attribute: ProductAttribute; option: WizardOption };
type Rename = { attribute: ProductAttribute; name: string };
type DeleteDimension = { attribute: ProductAttribute };
type EditOption = { attribute: ProductAttribute; option: ProductAttributeOption; value: string; optionImg: File | string | null; images: WizardOption['optionImage']; imagesChanged: boolean };
type DeleteOption = { attribute: ProductAttribute; option: ProductAttributeOption };

export function useLiveVariants(productId: string) {
  const queryClient = useQueryClient();
  const businessId = useBusinessId();
  const key = useProductAttributesKey(productId);
  const pictures = useProductPictures();
  const rows = (cached: unknown[]) => cachedAttributes(cached);
  const change = (update: (rows: ProductAttribute[]) => ProductAttribute[]) => updateCachedAttributes(queryClient, key, update);
  const common = {
    getProductId: () => productId,
    snapshotPreviousData: () => queryClient.getQueriesData({ queryKey: key }),
    queryKeysToInvalidate: [productListsKey(businessId)],
  };
  const config = <V,>(own: Omit<ProductWorkflowConfig<V>, keyof typeof common | 'pollPropagation'> & { check: (rows: ProductAttribute[], variables: V) => boolean }): ProductWorkflowConfig<V> => ({
    ...common,
    ...own,
    pollPropagation: { queryKey: key, check: (cached, variables) => own.check(rows(cached), variables) },
  });

  const addVariant = useProductWorkflowMutation<AddVariant>(
    config({
      operationLabel: 'Agregando variante',
      mutationFn: async ({ dimension }) => {
        const options = [];
        for (const option of dimension.options.filter((entry) => entry.isActive)) {
          const optionImg = await pictures.mainImage(option.optionImg);
          const gallery = await pictures.optionImages(option.optionImage);
          options.push({ value: option.finalValue, ...(optionImg ? { optionImg } : {}), isActive: true, ...(gallery ? { optionImage: gallery.map((image) => ({ image: image.large, isFeatured: image.isFeatured })) } : {}) });
        }
        return addDimension(productId, { attribute: dimension.attribute, mdId: dimension.mdId, productAttributeOptions: options });
      },
      applyOptimisticUpdate: ({ dimension }) => change((list) => withTemporaryDimension(list, productId, dimension.attribute, dimension.mdId, dimension.options.filter((entry) => entry.isActive).map((entry) => entry.finalValue), Date.now())),
      check: (list, { dimension }) => dimensionStored(list, dimension.attribute),
      toasts: { success: { title: 'Variante agregada', description: 'La variante ha sido agregada correctamente!' }, httpError: { description: 'Hubo un error al agregar la variante.' } },
    }),
  );

  const addOption = useProductWorkflowMutation<AddOption>(
    config({
      operationLabel: 'Agregando opción',
      mutationFn: async ({ attribute, option }) => {
        const optionImg = await pictures.mainImage(option.optionImg);
        const gallery = await pictures.optionImages(option.optionImage);
        return addDimensionOption(productId, attribute.id, { value: option.finalValue, ...(optionImg ? { optionImg } : {}), productAttributeId: attribute.id, isActive: true, ...(gallery ? { optionImage: gallery } : {}) });
      },
      applyOptimisticUpdate: ({ attribute, option }) => change((list) => withTemporaryOption(list, attribute.id, option.finalValue, Date.now())),
      check: (list, { attribute, option }) => optionStored(list, attribute.id, option.finalValue),
      toasts: { success: { title: 'Opción agregada', description: 'La opción ha sido agregada correctamente!' }, httpError: { description: 'Hubo un error al agregar la opción.' } },
    }),
  );

  const rename = useProductWorkflowMutation<Rename>(
    config({
      operationLabel: 'Editando variante',
      mutationFn: ({ attribute, name }) => renameDimension(productId, attribute.id, name),
      applyOptimisticUpdate: ({ attribute, name }) => change((list) => renamedDimension(list, attribute.id, name)),
      check: (list, { attribute, name }) => dimensionNamed(list, attribute.id, name),
      toasts: { success: { title: 'Variante editada', description: 'La variante ha sido editada correctamente!' }, httpError: { description: 'Ocurrió un error al editar la variante.' } },
    }),
  );

  const deleteDimension = useProductWorkflowMutation<DeleteDimension>(
    config({
      operationLabel: 'Eliminando variante',
      mutationFn: ({ attribute }) => deleteStoredDimension(productId, attribute.id),
      applyOptimisticUpdate: ({ attribute }) => change((list) => withoutDimension(list, attribute.id)),
      check: (list, { attribute }) => dimensionGone(list, attribute.id),
      toasts: {
        success: ({ attribute }) => ({ title: 'Variante eliminada', description: `La variante ${attribute.attribute} ha sido eliminada correctamente!` }),
        httpError: { description: 'Ocurrió un error al eliminar la variante.' },
      },
    }),
  );

  const editOption = useProductWorkflowMutation<EditOption>(
    config({
      operationLabel: 'Editando opción',
      mutationFn: async ({ attribute, option, value, optionImg, images, imagesChanged }) => {
        const newImage = optionImg instanceof File ? await pictures.mainImage(optionImg) : null;
        const hasNewFiles = images.some((entry) => entry.image instanceof File);
        let optionImage: unknown[] | undefined;
        if (hasNewFiles) {
          const kept = images.filter((entry) => typeof entry.image === 'string').map((entry) => ({ image: entry.image as string, isFeatured: entry.isFeatured }));
          const added = [];
          for (const entry of images.filter((item) => item.image instanceof File)) {
            const path = await pictures.mainImage(entry.image);
            added.push({ isFeatured: entry.isFeatured, small: path, medium: path, large: path, productId, productAttributeOptionsId: option.id });
          }
          optionImage = [...kept, ...added];
        } else if (imagesChanged) {
          optionImage = images.map((entry) => ({ image: entry.image as string, isFeatured: entry.isFeatured }));
        }
        return editDimensionOption(productId, attribute.id, option.id, { optionValue: value, ...(newImage ? { optionImg: newImage } : {}), ...(optionImage ? { optionImage } : {}) });
      },
      applyOptimisticUpdate: ({ attribute, option, value }) => change((list) => changedOption(list, attribute.id, option.id, { value })),
      check: (list, { attribute, option, value }) => optionValued(list, attribute.id, option.id, value),
      toasts: { success: { title: 'Opción editada', description: 'La opción ha sido editada correctamente!' }, httpError: { description: 'Hubo un error al editar la opción.' } },
    }),
  );

  const deleteOption = useProductWorkflowMutation<DeleteOption>(
    config({
      operationLabel: 'Eliminando opción',
      mutationFn: ({ attribute, option }) => deleteDimensionOption(productId, attribute.id, option.id),
      applyOptimisticUpdate: ({ attribute, option }) => change((list) => changedOption(list, attribute.id, option.id, { isActive: false })),
      check: (list, { attribute, option }) => optionGone(list, attribute.id, option.id),
      toasts: {
        success: ({ option }) => ({ title: 'Opción eliminada', description: `La opción ${option.value} ha sido eliminada correctamente!` }),
        httpError: { description: 'Ocurrió un error al eliminar la opción.' },
      },
    }),
  );

  return { addVariant, addOption, rename, deleteDimension, editOption, deleteOption };
}
