// A product search over the shop's catalogue (name, supplier and brand
// filters) whose results are the sale cards: a counted product card per
// variant and a loose card per active loose product of the variant in the
// shop. What adding means (duplicates, stock, toasts) and how the client pays
// (plans, adjustments) is the caller's.

import type { LooseProductForSale } from '@/domain/sales/loose-line';
import type { LooseOrderItem, OrderItem } from '@/domain/sales/order-lines';
import { Search } from 'lucide-react';
import { useEffect } from 'react';
import { variantLabel } from '@/services/catalog/catalog-text';
import { useProductFilters } from '@/services/catalog/product-filters';
import { looseProductsForSale, useSaleVariants, variantForSale, type SaleVariantRow } from '@/services/sales/variant-reads';
import { PickerReadFailure } from '@/ui/alert';
import { Modal } from '@/ui/dialogs';
import { SpinnerBox } from '@/ui/feedback';
import { ListPager } from '@/ui/ListPager';
import { LooseProductCard } from '@/features/sales/cards/LooseProductCard';
import { ProductSaleCard, type ProductSaleCardProps } from '@/features/sales/cards/ProductSaleCard';
import type { SaleCardTexts } from '@/features/sales/cards/sale-card-texts';
import { ProductSearchBar } from './ProductSearchBar';
import { shopSuppliers } from './shop-suppliers';

export type ProductSearchTexts = {
  placeholder: string;
  /** The search field's name, when it is not its placeholder. */
  label?: string;
  start: string;
  none: string;
  error?: string;
};

export type ProductSearchDialogProps = {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  title: string;
  warehouseId: string;
  allowOverselling: boolean;
  texts: ProductSearchTexts;
  cardTexts?: Partial<SaleCardTexts>;
  /** Units of a variant and supplier the caller already holds. */
  heldUnits?: (row: SaleVariantRow, supplierId: string | null) => number;
  /** Loose products are offered too (an order's edits add none). */
  withLoose?: boolean;
  /** What may still be taken of a loose product. */
  looseAvailable: (product: LooseProductForSale) => number;
  /** The line with the name it is shown by and the variant it was found as. */
  onAddCounted: (line: OrderItem, title: string, row: SaleVariantRow) => void;
  onAddLoose: (line: LooseOrderItem, title: string, row: SaleVariantRow) => void;
  /** What the card offers for this variant beyond the listed price (plans, adjustments, a held button). */
  cardOptions?: (row: SaleVariantRow) => Pick<ProductSaleCardProps, 'plans' | 'customPrice' | 'lineAdjustments' | 'busy'>;
};

export function ProductSearchDialog(props: ProductSearchDialogProps) {
  const search = useProductFilters();
  const typed = search.debouncedValue.trim();
  const variants = useSaleVariants({ warehouseId: props.warehouseId, search: typed, filters: search.filters, enabled: props.open && !search.hasNoFilters });
  const rows = search.hasNoFilters ? [] : variants.items;
  const { jump } = variants;
  useEffect(() => jump(1), [search.debouncedValue, search.filters, jump]);
  return (
    <Modal open={props.open} onOpenChange={props.onOpenChange} title={props.title}>
      <div className="grid w-[min(44rem,90vw)] gap-4">
        <ProductSearchBar search={search} label={props.texts.label ?? props.texts.placeholder} placeholder={props.texts.placeholder} autoFocus />
        {search.hasNoFilters ? (
          <p className="flex items-center justify-center gap-2 py-6 text-center text-sm text-slate-500">
            <Search className="h-4 w-4 shrink-0" /> {props.texts.start}
          </p>
        ) : variants.query.isLoading || search.isSearching ? (
          <SpinnerBox />
        ) : variants.query.isError ? (
          <PickerReadFailure read={variants.query} sentence={props.texts.error ?? 'No se pudieron traer los productos. Por favor, intente nuevamente.'} />
        ) : rows.length === 0 ? (
          <p className="py-6 text-center text-sm text-slate-500">{props.texts.none}</p>
        ) : (
          <div className="grid max-h-[55vh] gap-3 overflow-auto pr-1">
            {rows.map((row) => {
              const title = row.product?.title ?? row.productId;
              const variant = variantLabel(row.combinationString, '');
              const name = variant ? `${title} - ${variant}` : title;
              return (
              <div key={row.id} className="grid gap-2">
                <ProductSaleCard
                  title={title}
                  variantLabel={variant}
                  image={row.image ?? row.product?.image}
                  variant={variantForSale(row, props.warehouseId)}
                  suppliers={shopSuppliers(row, props.warehouseId)}
                  allowOverselling={props.allowOverselling}
                  heldUnits={(supplierId) => props.heldUnits?.(row, supplierId) ?? 0}
                  texts={props.cardTexts}
                  {...props.cardOptions?.(row)}
                  onAdd={(line) => props.onAddCounted(line, name, row)}
                />
                {(props.withLoose === false ? [] : looseProductsForSale(row, props.warehouseId)).map((loose) => (
                  <LooseProductCard
                    key={loose.id}
                    product={loose}
                    title={title}
                    available={props.looseAvailable(loose)}
                    warehouseId={props.warehouseId}
                    warnWithoutStock
                    texts={props.cardTexts}
                    onAdd={(line) => props.onAddLoose(line, name, row)}
                  />
                ))}
              </div>
              );
            })}
          </div>
        )}
        {!search.hasNoFilters && <ListPager pagination={variants} />}
      </div>
    </Modal>
  );
}
