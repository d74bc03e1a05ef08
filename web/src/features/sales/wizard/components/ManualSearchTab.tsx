// "Búsqueda manual": a text search over the shop's variants, each a product
// card followed by its loose products.

import { Search } from 'lucide-react';
import { variantLabel } from '@/services/catalog/catalog-text';
import { useDebouncedSearch } from '@/lib/hooks/use-debounced-search';
import { looseAvailable } from '@/domain/sales/loose-line';
import { unitsInOrder } from '@/domain/sales/line-identity';
import { looseProductsForSale, shopInventory, useSaleVariants, variantForSale, type SaleVariantRow } from '@/services/sales/variant-reads';
import { MessageAlert } from '@/ui/alert';
import { SpinnerBox } from '@/ui/feedback';
import { InputField } from '@/ui/input';
import { ListPager } from '@/ui/ListPager';
import { LooseProductCard } from '@/ui/sales/LooseProductCard';
import { ProductSaleCard } from '@/ui/sales/ProductSaleCard';
import { useWholesalePlans } from '@/services/pricing/pricing-reads';
import { priceForClient, wholesaleUnitPrice } from '../logic/wholesale-pricing';
import { addCountedLine, addLooseLine } from '../hooks/cart-lines';
import { useSaleBusiness } from '../hooks/use-wizard-reads';
import { lineTitle, useLineTitles, useWizardOrder } from '../hooks/wizard-order';

function VariantCards({ row, warehouseId, allowOverselling }: { row: SaleVariantRow; warehouseId: string; allowOverselling: boolean }) {
  const orderItems = useWizardOrder((order) => order.orderItems);
  const looseLines = useWizardOrder((order) => order.looseOrderItems);
  const buyerId = useWizardOrder((order) => order.buyerId);
  const buyerType = useWizardOrder((order) => order.buyerType);
  const wholesalePlans = useWholesalePlans({ hasPagination: false, enabled: buyerType === 'wholesaler' });
  const inventory = shopInventory(row, warehouseId);
  const suppliers = (inventory?.inventory_suppliers ?? []).map((entry) => ({
    supplierId: entry.supplierId,
    name: entry.rel_supplier?.name,
    priority: Number(entry.priority ?? 0),
    isActive: entry.isActive !== false,
    availableStock: entry.availableStock,
  }));
  const variant = variantForSale(row, warehouseId);
  const remember = useLineTitles((state) => state.remember);
  const title = lineTitle(row.product.title, row.combinationString);
  return (
    <>
      <ProductSaleCard
        title={row.product.title}
        variantLabel={variantLabel(row.combinationString, '') || undefined}
        image={row.image ?? row.product.image}
        variant={variant}
        suppliers={suppliers}
        allowOverselling={allowOverselling}
        priceOf={wholesaleUnitPrice(variant, { buyerId, buyerType }, wholesalePlans.items)}
        heldUnits={(supplierId) => unitsInOrder(orderItems, { productId: variant.productId, combinationString: variant.combinationString, supplierId })}
        onAdd={(line) => {
          remember(line.variantId, title);
          addCountedLine(priceForClient(line, variant, { buyerId, buyerType }, wholesalePlans.items));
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
  const search = useDebouncedSearch();
  const typed = search.debouncedValue.trim();
  const list = useSaleVariants({ warehouseId, search: typed, enabled: typed.length > 0 });
  const { business } = useSaleBusiness();
  const allowOverselling = Boolean(business?.business_configs?.[0]?.allowOverselling);
  return (
    <div className="grid gap-3">
      <div className="relative">
        <Search className="pointer-events-none absolute left-3 top-2.5 h-4 w-4 text-slate-400" />
        <InputField className="pl-9" placeholder="Buscar producto..." aria-label="Buscar producto" value={search.inputValue} onChange={search.handleInputChange} />
      </div>
      {!typed && !search.isSearching ? (
        <p className="py-6 text-center text-sm text-slate-500">Empieza a escribir el nombre de un producto para agregarlo...</p>
      ) : search.isSearching || list.query.isLoading ? (
        <SpinnerBox />
      ) : list.query.isError ? (
        <MessageAlert />
      ) : list.items.length === 0 ? (
        <p className="py-6 text-center text-sm text-slate-500">No se encontraron productos...</p>
      ) : (
        <div className="grid gap-3">
          {list.items.map((row) => (
            <VariantCards key={row.id} row={row} warehouseId={warehouseId} allowOverselling={allowOverselling} />
          ))}
          <ListPager pagination={list} />
        </div>
      )}
    </div>
  );
}
