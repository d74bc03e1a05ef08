// One big-supplier product as both sides list it: the buyer's catalogue
// (with its selection box) and the seller's published products (with their
// status badge and actions). The row opens to show its active variants.

import { ChevronDown, ImageOff } from 'lucide-react';
import { useState, type ReactNode } from 'react';
import { formatMoney } from '@/lib/format/money';
import { activeVariants, productImage, type BigSupplierProduct, type BigSupplierVariant } from '@/services/big-suppliers/big-supplier-products';
import { variantLabel } from '@/services/catalog/catalog-text';
import { cn } from '../cn';
import { Checkbox } from '../fields';

export function VariantLine({ variant }: { variant: BigSupplierVariant }) {
  const minimum = variant.minOrderQuantity ?? 0;
  return (
    <li className="flex flex-wrap items-center justify-between gap-x-4 gap-y-1 rounded-md border border-slate-200 px-3 py-2 text-sm dark:border-slate-700">
      <div className="min-w-0">
        <p className="font-medium">{variantLabel(variant.combinationString)}</p>
        <p className="text-xs text-slate-500">SKU: {variant.sku ?? '-'}</p>
      </div>
      <div className="flex flex-wrap items-center gap-x-4 text-xs">
        {minimum > 1 ? <span className="text-slate-500">Min: {minimum} un.</span> : null}
        <span>
          Mayorista: <strong>{formatMoney(variant.wholesalePrice)}</strong>
        </span>
        <span className="text-slate-500">Sugerido: {formatMoney(variant.suggestedRetailPrice)}</span>
      </div>
    </li>
  );
}

export function BigSupplierProductRow({
  product,
  selected,
  onSelectedChange,
  badges,
  actions,
}: {
  product: BigSupplierProduct;
  /** Given with `onSelectedChange`: the row carries a selection box. */
  selected?: boolean;
  onSelectedChange?: (selected: boolean) => void;
  badges?: ReactNode;
  /** Shown under the variants when the row is open. */
  actions?: ReactNode;
}) {
  const [open, setOpen] = useState(false);
  const variants = activeVariants(product);
  const image = productImage(product.big_supplier_product_images);
  const detailsId = `big-supplier-product-${product.id}`;
  return (
    <li className={cn('rounded-lg border bg-white dark:bg-slate-900', selected ? 'border-sky-400' : 'border-slate-200 dark:border-slate-700')} data-testid="big-supplier-product">
      <div className="flex items-center gap-3 p-3">
        {onSelectedChange ? <Checkbox checked={selected ?? false} onCheckedChange={(checked) => onSelectedChange(checked === true)} aria-label={`Seleccionar ${product.title}`} /> : null}
        <div className="flex h-12 w-12 shrink-0 items-center justify-center overflow-hidden rounded-md bg-slate-100 dark:bg-slate-800">
          {image ? <img src={image} alt="" className="h-full w-full object-cover" loading="lazy" /> : <ImageOff className="h-5 w-5 text-slate-400" aria-hidden />}
        </div>
        <button type="button" className="flex min-w-0 flex-1 items-center gap-3 text-left" aria-expanded={open} aria-controls={detailsId} onClick={() => setOpen((value) => !value)}>
          <div className="min-w-0 flex-1">
            <p className="truncate font-medium">{product.title}</p>
            <p className="truncate text-xs text-slate-500">
              SKU: {product.sku ?? '-'} · {product.big_supplier_category?.name ?? '-'} · {product.big_supplier_brand?.name ?? '-'}
            </p>
          </div>
          {variants.length > 1 ? <span className="shrink-0 text-xs text-slate-500">{variants.length} variantes</span> : null}
          <ChevronDown className={cn('h-4 w-4 shrink-0 text-slate-400', open && 'rotate-180')} aria-hidden />
        </button>
        {badges ? <div className="flex shrink-0 items-center gap-2">{badges}</div> : null}
      </div>
      {open ? (
        <div id={detailsId} className="grid gap-2 border-t border-slate-100 px-3 py-3 dark:border-slate-800">
          {product.shortDescription ? <p className="text-sm text-slate-600 dark:text-slate-300">{product.shortDescription}</p> : null}
          <p className="text-xs font-semibold uppercase text-slate-500">Variantes disponibles</p>
          {variants.length > 0 ? (
            <ul className="grid gap-2">
              {variants.map((variant) => (
                <VariantLine key={variant.id} variant={variant} />
              ))}
            </ul>
          ) : (
            <p className="text-sm text-slate-500">Este producto no tiene variantes activas</p>
          )}
          {actions ? <div className="flex flex-wrap justify-end gap-2 pt-1">{actions}</div> : null}
        </div>
      ) : null}
    </li>
  );
}
