// "Búsqueda manual": the shop's variants found by name, supplier and brand,
// each a product card priced for the order's client (its plans, a typed
// price, the surcharge preview, the offers) followed by its loose products.

import { useEffect } from 'react';
import { variantLabel } from '@/services/catalog/catalog-text';
import { useProductFilters } from '@/services/catalog/product-filters';
import { looseAvailable } from '@/domain/sales/loose-line';
import { unitsInOrder } from '@/domain/sales/line-identity';
import { looseProductsForSale, useSaleVariants, variantForSale, type SaleVariantRow } from '@/services/sales/variant-reads';
import { useCheckoutFees, useRetailPlans, useWholesalePlans } from '@/services/pricing/pricing-reads';
import { PickerReadFailure, defaultLoadFailure } from '@/ui/alert';
import { SpinnerBox } from '@/ui/feedback';
import { ListPager } from '@/ui/ListPager';
import { LooseProductCard } from '@/features/sales/cards/LooseProductCard';
import { ProductSaleCard } from '@/features/sales/cards/ProductSaleCard';
import type { CardPaymentMethods } from '@/features/sales/cards/SurchargePreview';
import type { RetailPlan, WholesalePlan } from '@/domain/sales/pricing-records';
import { cardPlansFor } from '@/domain/sales/sale-card-pricing';
import { ProductSearchBar } from '../../product-search/ProductSearchBar';
import { shopSuppliers } from '../../product-search/shop-suppliers';
import { variantOffers } from '../logic/card-pricing';
import { addCountedLine, addLooseLine } from '../hooks/cart-lines';
import { useSaleBusiness } from '../hooks/use-wizard-reads';
import { lineTitle, useLineTitles, useWizardOrder } from '../hooks/wizard-order';

type CardContext = { warehouseId: string; allowOverselling: boolean; retailPlans: readonly RetailPlan[]; wholesalePlans: readonly WholesalePlan[]; paymentMethods: CardPaymentMethods };

function VariantCards({ row, context }: { row: SaleVariantRow; context: CardContext }) {
  const { warehouseId } = context;
  const orderItems = useWizardOrder((order) => order.orderItems);
  const looseLines = useWizardOrder((order) => order.looseOrderItems);
  const offers = useWizardOrder((order) => order.appliedOffers);
  const buyerId = useWizardOrder((order) => order.buyerId);
  const buyerType = useWizardOrder((order) => order.buyerType);
  const variant = variantForSale(row, warehouseId);
  const remember = useLineTitles((state) => state.remember);
  const title = lineTitle(row.product.title, row.combinationString);
  return (
    <>
      <ProductSaleCard
        // A new client prices the card again from its own preselection.
        key={buyerId ?? ''}
        title={row.product.title}
        variantLabel={variantLabel(row.combinationString, '') || undefined}
        image={row.image ?? row.product.image}
        variant={variant}
        suppliers={shopSuppliers(row, warehouseId)}
        allowOverselling={context.allowOverselling}
        plans={cardPlansFor({ buyerId, buyerType }, variant.productId, context.retailPlans, context.wholesalePlans)}
        customPrice
        paymentMethods={context.paymentMethods}
        offers={variantOffers(offers, row.offers_variants)}
        heldUnits={(supplierId) => unitsInOrder(orderItems, { productId: variant.productId, combinationString: variant.combinationString, supplierId })}
        onAdd={(line) => {
          remember(line.variantId, title);
          addCountedLine(line);
        }}
      />
      {looseProductsForSale(row, warehouseId).map((loose) => (
        <LooseProductCard key={loose.id} product={loose} title={row.product.title} available={looseAvailable(loose, looseLines)} warehouseId={warehouseId} onAdd={(line) => {
          remember(line.variantId, title);
          addLooseLine(line);
        }} />
      ))}
    </>
  );
}

export function ManualSearchTab({ warehouseId }: { warehouseId: string }) {
  const search = useProductFilters();
  const list = useSaleVariants({ warehouseId, search: search.debouncedValue, filters: search.filters, enabled: !search.hasNoFilters });
  const { jump } = list;
  useEffect(() => jump(1), [search.debouncedValue, search.filters, jump]);
  const { business } = useSaleBusiness();
  const buyerType = useWizardOrder((order) => order.buyerType);
  const retailPlans = useRetailPlans({ enabled: buyerType !== 'wholesaler' });
  const wholesalePlans = useWholesalePlans({ hasPagination: false, enabled: buyerType === 'wholesaler' });
  const fees = useCheckoutFees({ hasPagination: false });
  const context: CardContext = {
    warehouseId,
    allowOverselling: Boolean(business?.business_configs?.[0]?.allowOverselling),
    retailPlans: retailPlans.items,
    wholesalePlans: wholesalePlans.items,
    paymentMethods: { items: fees.items, isLoading: fees.query.isLoading, isError: fees.query.isError },
  };
  return (
    <div className="grid gap-3">
      <ProductSearchBar search={search} label="Buscar producto" placeholder="Buscar producto..." />
      {search.hasNoFilters ? (
        <p className="py-6 text-center text-sm text-slate-500">Empieza a escribir el nombre de un producto para agregarlo...</p>
      ) : search.isSearching || list.query.isLoading ? (
        <SpinnerBox />
      ) : list.query.isError ? (
        <PickerReadFailure read={list.query} sentence={defaultLoadFailure} />
      ) : list.items.length === 0 ? (
        <p className="py-6 text-center text-sm text-slate-500">No se encontraron productos...</p>
      ) : (
        <div className="grid gap-3">
          {list.items.map((row) => (
            <VariantCards key={row.id} row={row} context={context} />
          ))}
          <ListPager pagination={list} />
        </div>
      )}
    </div>
  );
}
