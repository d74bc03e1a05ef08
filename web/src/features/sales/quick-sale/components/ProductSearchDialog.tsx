// "Buscar producto por nombre": the counter's search of the catalogue, each
// variant with its counted card and the shop's loose products of it.

import { looseAvailable } from '@/domain/sales/loose-line';
import { unitsInOrder } from '@/domain/sales/line-identity';
import { variantLabel } from '@/services/catalog/catalog-text';
import { variantForSale, type SaleVariantRow } from '@/services/sales/variant-reads';
import { ProductSearchDialog as CatalogSearchDialog, type ProductSearchTexts } from '../../product-search/ProductSearchDialog';
import type { useCounterActions } from '../hooks/use-counter-actions';
import type { QuickSaleTab } from '../logic/quick-sale-tab';

type Props = { open: boolean; onOpenChange: (open: boolean) => void; tab: QuickSaleTab; warehouseId: string; allowOverselling: boolean; actions: ReturnType<typeof useCounterActions> };

const counterSearchTexts: ProductSearchTexts = {
  label: 'Buscar producto',
  placeholder: 'Buscar por nombre...',
  start: 'Empieza a escribir el nombre de un producto para agregarlo...',
  none: 'No se encontraron productos...',
  error: 'Hubo un error al buscar los productos. Por favor, intente nuevamente.',
};

const productTitle = (row: SaleVariantRow) => row.product?.title ?? 'Producto';

export function ProductSearchDialog({ open, onOpenChange, tab, warehouseId, allowOverselling, actions }: Props) {
  const lines = tab.order((state) => state.orderItems);
  const looseLines = tab.order((state) => state.looseOrderItems);
  return (
    <CatalogSearchDialog
      open={open}
      onOpenChange={onOpenChange}
      title="Buscar producto por nombre"
      warehouseId={warehouseId}
      allowOverselling={allowOverselling}
      texts={counterSearchTexts}
      heldUnits={(row, supplierId) => {
        const { productId, combinationString } = variantForSale(row, warehouseId);
        return unitsInOrder(lines, { productId, combinationString, supplierId });
      }}
      looseAvailable={(product) => looseAvailable(product, looseLines)}
      onAddCounted={(line, _name, row) =>
        actions.addFromCard(line, {
          title: productTitle(row),
          variantLabel: variantLabel(row.combinationString ?? row.combination, '') || undefined,
          image: row.image ?? row.product?.image,
        })
      }
      onAddLoose={(line, _name, row) => actions.addLoose(line, { title: productTitle(row), unitType: line.unitType })}
    />
  );
}
