// The card's writes: activate, deactivate and delete a product, and a
// barcode's addition and deletion (shown at once in the lists, put back on
// failure).

import { useQueryClient } from '@tanstack/react-query';
import { failureDescription } from '@/lib/errors/error-text';
import { rollBack } from '@/lib/mutations/optimistic-steps';
import type { ProductRecord, VariantBarcode } from '@/services/catalog/product-record';
import { activateProduct, addVariantBarcodes, deactivateProduct, deleteProduct, deleteVariantBarcode } from '@/services/catalog/product-writes';
import { useBusinessId } from '@/services/session/auth-store';
import { toast } from '@/lib/toast/toast-queue';
import { cachedProduct, productListsKey, snapshotProductLists, updateCachedProduct } from '../logic/product-cache';

export type CardAction = 'activate' | 'deactivate' | 'delete';

const actionTexts: Record<CardAction, { done: string; doneText: (title: string) => string; verb: string }> = {
  activate: { done: 'Producto activado', doneText: (title) => `El producto ${title} ha sido activado correctamente!`, verb: 'activar' },
  deactivate: { done: 'Producto desactivado', doneText: (title) => `El producto ${title} ha sido desactivado correctamente!`, verb: 'desactivar' },
  delete: { done: 'Producto eliminado', doneText: (title) => `El producto ${title} ha sido eliminado permanentemente del sistema!`, verb: 'eliminar' },
};

export function useRefetchProducts() {
  const queryClient = useQueryClient();
  const businessId = useBusinessId();
  return () => queryClient.refetchQueries({ queryKey: productListsKey(businessId) });
}

/** Runs one card action; answers whether it went through. */
export function useCardAction() {
  const refetch = useRefetchProducts();
  return async (action: CardAction, product: ProductRecord): Promise<boolean> => {
    const texts = actionTexts[action];
    try {
      await (action === 'activate' ? activateProduct(product) : action === 'deactivate' ? deactivateProduct(product.id) : deleteProduct(product.id));
      toast({ title: texts.done, description: texts.doneText(product.title), variant: 'success', duration: 5000 });
      await refetch();
      return true;
    } catch (error) {
      toast({ title: 'Error!', description: failureDescription(`Ocurrió un error al ${texts.verb} el producto. Por favor, intente nuevamente.`, error), variant: 'destructive', duration: 5000 });
      return false;
    }
  };
}

const withVariantBarcodes = (product: ProductRecord, variantId: string, change: (codes: VariantBarcode[]) => VariantBarcode[]): ProductRecord => ({
  ...product,
  products_variants: product.products_variants.map((variant) => (variant.id === variantId ? { ...variant, products_variants_barcodes: change(variant.products_variants_barcodes ?? []) } : variant)),
});

export const barcodeRefetchDelays = [400, 800, 1500, 2500, 4000];

export function useBarcodeWrites() {
  const queryClient = useQueryClient();
  const businessId = useBusinessId();
  const refetch = useRefetchProducts();

  /** The new codes show at once; the lists are read again until the stored codes are there. */
  async function addBarcodes(product: ProductRecord, variantId: string, codes: string[]): Promise<boolean> {
    const snapshot = snapshotProductLists(queryClient, businessId);
    const stamp = Date.now();
    const temporary: VariantBarcode[] = codes.map((barcode, index) => ({ id: `tmp-bc-${stamp}-${index}`, barcode, type: 'product', businessId: product.businessId, originId: null }));
    const showTemporary = () => updateCachedProduct(queryClient, businessId, product.id, (row) => withVariantBarcodes(row, variantId, (list) => [...list.filter((code) => !code.id.startsWith('tmp-bc-')), ...temporary]));
    await queryClient.cancelQueries({ queryKey: productListsKey(businessId) });
    showTemporary();
    try {
      await addVariantBarcodes(product.id, variantId, codes);
    } catch (error) {
      rollBack(queryClient, snapshot);
      toast({ title: 'Error al agregar códigos', description: failureDescription('Hubo un error al agregar los códigos de barras. Por favor, intente nuevamente.', error), variant: 'destructive', duration: 3000 });
      return false;
    }
    toast({ title: 'Códigos agregados', description: 'Los códigos de barra fueron agregados correctamente.', variant: 'success', duration: 3000 });
    void (async () => {
      for (const delay of barcodeRefetchDelays) {
        await new Promise((resolve) => setTimeout(resolve, delay));
        await refetch().catch(() => undefined);
        const stored = cachedProduct(queryClient, businessId, product.id)?.products_variants.find((variant) => variant.id === variantId)?.products_variants_barcodes ?? [];
        if (codes.every((code) => stored.some((row) => row.barcode === code && !row.id.startsWith('tmp-')))) return;
        showTemporary();
      }
    })();
    return true;
  }

  async function deleteBarcode(product: ProductRecord, variantId: string, barcode: VariantBarcode): Promise<boolean> {
    const snapshot = snapshotProductLists(queryClient, businessId);
    await queryClient.cancelQueries({ queryKey: productListsKey(businessId) });
    updateCachedProduct(queryClient, businessId, product.id, (row) => withVariantBarcodes(row, variantId, (list) => list.filter((code) => code.id !== barcode.id)));
    try {
      await deleteVariantBarcode(variantId, barcode.id);
      toast({ title: 'Código eliminado', description: `El código ${barcode.barcode} ha sido eliminado correctamente.`, variant: 'success', duration: 5000 });
      return true;
    } catch (error) {
      rollBack(queryClient, snapshot);
      toast({ title: 'Error', description: failureDescription(`Ocurrió un error al eliminar el código ${barcode.barcode}. Por favor, intente nuevamente.`, error), variant: 'destructive', duration: 5000 });
      return false;
    }
  }

  return { addBarcodes, deleteBarcode };
}
