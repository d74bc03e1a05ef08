// One product of the price list: its active variants, each with its active
// supplier prices; a product without suppliers says where to assign one.

import type { ReactNode } from 'react';
import { Link } from 'react-router';
import type { ProductRecord, ProductVariantRecord } from '@/services/pricing/priced-products';
import { variantLabel } from '@/services/catalog/catalog-text';
import { Badge } from '@/ui/badge';
import { AccordionContent, AccordionItem, AccordionTrigger } from '@/ui/cards';
import { PriceCard } from './PriceCard';
import { imageSource } from '@/lib/files/image-source';
import { destinations } from '@/lib/destinations';

export const noPricesText =
  'Ocurrió un error y no encontramos precios disponibles para esta variante. Por favor, contactanos para que podamos revisar este inconveniente.';

export function activeVariants(product: ProductRecord): ProductVariantRecord[] {
  return (product.products_variants ?? []).filter((variant) => variant.isActive);
}

export function activePrices(variant: ProductVariantRecord) {
  return (variant.rel_prices ?? []).filter((price) => price.isActive);
}

export function ProductHeading({ product }: { product: ProductRecord }) {
  return (
    <span className="flex flex-1 items-center gap-3 text-left">
      {product.image ? <img src={imageSource(product.image)} alt="" className="h-10 w-10 rounded object-cover" /> : <span className="h-10 w-10 rounded bg-slate-100 dark:bg-slate-800" aria-hidden />}
      <span className="text-base font-semibold">{product.title}</span>
      <Badge variant={product.isActive ? 'success' : 'secondary'} className="mr-3 ml-auto">
        {product.isActive ? 'Activo' : 'Inactivo'}
      </Badge>
    </span>
  );
}

export function NoSuppliersNotice() {
  return (
    <p className="rounded-md bg-amber-50 p-3 text-sm text-amber-900 dark:bg-amber-950 dark:text-amber-100">
      Este producto no tiene proveedores asignados, es por eso que se encuentra inactivo y sin precios. Por favor, asigna un proveedor{' '}
      <Link to={destinations.inventarioProductosEditarMasivo.href()} className="font-medium underline">
        desde aquí
      </Link>{' '}
      para poder activarlo y agregarle precios.
    </p>
  );
}

export type VariantSlot = (variant: ProductVariantRecord) => ReactNode;

/** The variants and their prices; `actions` draws each variant's buttons or ticks, `pricesOf` which prices show. */
export function ProductVariants({ product, actions, pricesOf = activePrices }: { product: ProductRecord; actions?: VariantSlot; pricesOf?: (variant: ProductVariantRecord) => ProductVariantRecord['rel_prices'] }) {
  if ((product.products_suppliers ?? []).length === 0) return <NoSuppliersNotice />;
  return (
    <div className="grid gap-3">
      <p className="font-medium">Variantes del producto {product.title}:</p>
      {activeVariants(product).map((variant) => {
        const label = variantLabel(variant.combinationString);
        const prices = pricesOf(variant);
        return (
          <section key={variant.id} className="grid gap-2 rounded-lg border border-slate-200 bg-white p-3 dark:border-slate-800 dark:bg-slate-950" data-testid="variant-card">
            <header className="flex flex-wrap items-center justify-between gap-2">
              <h3 className="font-semibold">{label}</h3>
              {actions?.(variant)}
            </header>
            {prices.length === 0 ? (
              <p className="text-sm text-red-700">{noPricesText}</p>
            ) : (
              <>
                <p className="text-sm text-slate-500">Proveedores de la variante {label}:</p>
                {prices.map((price) => (
                  <PriceCard key={price.id} price={price} />
                ))}
              </>
            )}
          </section>
        );
      })}
    </div>
  );
}

/** A product's card; `leading` sits before the opening row (a tick cannot sit inside its button). */
export function ProductPricesCard({ product, actions, leading, pricesOf }: { product: ProductRecord; actions?: VariantSlot; leading?: ReactNode; pricesOf?: (variant: ProductVariantRecord) => ProductVariantRecord['rel_prices'] }) {
  return (
    <AccordionItem value={product.id} className="rounded-lg border border-slate-200 bg-white px-4 dark:border-slate-800 dark:bg-slate-950" data-testid="product-prices">
      <div className="flex items-center gap-3">
        {leading}
        <div className="flex-1">
          <AccordionTrigger>
            <ProductHeading product={product} />
          </AccordionTrigger>
        </div>
      </div>
      <AccordionContent>
        <ProductVariants product={product} actions={actions} pricesOf={pricesOf} />
      </AccordionContent>
    </AccordionItem>
  );
}
