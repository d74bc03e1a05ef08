// "Seleccionar productos": the chosen supplier's variants (only those with a
// price of that supplier, newest first), found with the product filters; each
// opens to its costs and the three quantities before "Agregar producto".

import { useState } from 'react';
import { formatMoney, parseApiAmount } from '@/lib/format/money';
import { withPendingQuantity, withPurchaseQuantity, withReceivedQuantity, type ItemQuantities } from '@/domain/purchasing/quantities';
import type { PurchaseFormItem } from '@/domain/purchasing/purchase-figures';
import { useVariants } from '@/services/catalog/catalog-lists';
import { variantLabel } from '@/services/catalog/catalog-text';
import { productFilterKey, useProductFilters, variantFilterOperators } from '@/services/catalog/product-filters';
import { graphqlString } from '@/services/graphql/query-params';
import { MessageAlert } from '@/ui/alert';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { Accordion, AccordionContent, AccordionItem, AccordionTrigger } from '@/ui/cards';
import { Modal } from '@/ui/dialogs';
import { SpinnerBox } from '@/ui/feedback';
import { ProductFilterBar } from '@/ui/filters/ProductFilterBar';
import { ListPager } from '@/ui/ListPager';
import { toast } from '@/lib/toast/toast-queue';
import type { Chosen } from './purchase-form';
import { QuantityStepper } from './QuantityStepper';
import { itemFromVariant, purchasableVariantFields, supplierPrice, variantRefusal, variantRefusalTexts, type PurchasableVariant } from './variant-choice';

/** A purchase counts what was invoiced, received and pending; a purchase request only what it asks for. */
export type PickerQuantities = 'purchase' | 'request';

function VariantEntry({ variant, supplierId, warehouseId, items, onAdd, quantityKind }: { variant: PurchasableVariant; supplierId: string; warehouseId: string; items: readonly PurchaseFormItem[]; onAdd: (item: PurchaseFormItem) => boolean | void; quantityKind: PickerQuantities }) {
  const [quantities, setQuantities] = useState<ItemQuantities>(withPurchaseQuantity(1));
  const price = supplierPrice(variant, supplierId);
  const refusal = variantRefusal(variant, supplierId, warehouseId, items);
  const add = () => {
    const item = itemFromVariant(variant, supplierId, warehouseId, quantities);
    if (!item) {
      toast({ variant: 'destructive', title: 'Error', description: 'No se ha encontrado el inventario o el precio' });
      return;
    }
    // The screen may still refuse it (and say why).
    if (onAdd(item) === false) return;
    setQuantities(withPurchaseQuantity(1));
    toast({ title: 'Producto agregado', description: 'El producto se agregó correctamente' });
  };
  return (
    <AccordionItem value={variant.id} data-testid="purchase-variant" className="rounded-lg border border-slate-200 px-3 dark:border-slate-800">
      <AccordionTrigger>
        <span className="flex flex-1 items-center gap-2 text-left text-sm">
          <span className="font-medium">
            {variant.product.title} - {variantLabel(variant.combination)}
          </span>
          {refusal === 'alreadyAdded' && (
            <Badge variant="success-outline" className="mr-3 ml-auto">
              Agregado
            </Badge>
          )}
        </span>
      </AccordionTrigger>
      <AccordionContent className="grid gap-3 pb-3">
        <dl className="flex flex-wrap gap-x-8 gap-y-1 text-sm">
          <div className="flex gap-1 whitespace-nowrap">
            <dt className="text-slate-500">Costo base:</dt>
            <dd className="font-medium">{formatMoney(parseApiAmount(price?.baseCost))}</dd>
          </div>
          <div className="flex gap-1 whitespace-nowrap">
            <dt className="text-slate-500">Costo con descuentos (antes de impuestos):</dt>
            <dd className="font-medium">{formatMoney(parseApiAmount(price?.costWithDiscountsWithoutTaxes))}</dd>
          </div>
        </dl>
        {quantityKind === 'request' ? (
          <QuantityStepper label="Cantidad" hint="Esta es la cantidad solicitada" min={1} value={quantities.purchaseQuantity} onChange={(value) => setQuantities(withPurchaseQuantity(value))} />
        ) : (
          <div className="grid gap-3 sm:grid-cols-3">
            <QuantityStepper label="Cantidad" hint="Esta es la cantidad que figura en la factura" min={1} value={quantities.purchaseQuantity} onChange={(value) => setQuantities(withPurchaseQuantity(value))} />
            <QuantityStepper label="Cantidad recibida" hint="Esta es la cantidad que recibiste físicamente" min={0} max={quantities.purchaseQuantity} value={quantities.receivedQuantity} onChange={(value) => setQuantities(withReceivedQuantity(quantities, value))} />
            <QuantityStepper label="Cantidad pendiente" hint="Esta es la cantidad que NO recibiste físicamente" min={0} max={quantities.purchaseQuantity} value={quantities.pendingQuantity} onChange={(value) => setQuantities(withPendingQuantity(quantities, value))} />
          </div>
        )}
        <div className="flex flex-wrap items-center justify-end gap-3">
          {refusal && refusal !== 'alreadyAdded' && (
            <p role="status" className="text-sm text-amber-700">
              {variantRefusalTexts[refusal]}
            </p>
          )}
          <Button type="button" size="sm" disabled={refusal !== null} onClick={add}>
            Agregar producto
          </Button>
        </div>
      </AccordionContent>
    </AccordionItem>
  );
}

export function ProductPickerDialog({ open, onOpenChange, supplier, warehouse, items, onAdd, quantityKind = 'purchase' }: {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  supplier: Chosen;
  warehouse: Chosen;
  items: readonly PurchaseFormItem[];
  /** False refuses the item: the dialog stays open on it. */
  onAdd: (item: PurchaseFormItem) => boolean | void;
  quantityKind?: PickerQuantities;
}) {
  const filters = useProductFilters();
  const [opened, setOpened] = useState('');
  const search = filters.debouncedValue.trim();
  const ofSupplier = `supplierId: {_eq: ${graphqlString(supplier.id)}}`;
  const list = useVariants<PurchasableVariant>({
    operators: [
      { operator: 'customWhere', fieldName: 'rel_prices', variableValue: ofSupplier },
      { operator: 'customWhereAggregate', fieldName: 'rel_prices', variableValue: ofSupplier },
      ...variantFilterOperators(filters.filters),
      { operator: 'order_by', fieldName: 'createdAt', value: 'desc' },
    ],
    extraKey: ['purchase-picker', supplier.id, ...productFilterKey(filters.filters, '')],
    extraFields: purchasableVariantFields,
    search: search || undefined,
    enabled: open,
  });
  return (
    <Modal open={open} onOpenChange={onOpenChange} title="Seleccionar productos">
      <div className="grid w-[min(760px,92vw)] gap-3">
        <MessageAlert variant="warning" message={`Aquí sólo podrás buscar los productos que tenga el proveedor "${supplier.name}".`} />
        <ProductFilterBar state={filters} />
        {list.query.isError ? (
          <MessageAlert variant="destructive" message="Ocurrió un error al traer los productos! Por favor, intente más tarde." />
        ) : list.query.isLoading || filters.isSearching ? (
          <SpinnerBox />
        ) : list.items.length === 0 ? (
          <p className="py-6 text-center text-sm text-slate-500">No se encontraron productos de este proveedor...</p>
        ) : (
          <>
            <Accordion type="single" collapsible value={opened} onValueChange={setOpened} className="grid gap-2">
              {list.items.map((variant) => (
                <VariantEntry
                  key={variant.id}
                  variant={variant}
                  supplierId={supplier.id}
                  warehouseId={warehouse.id}
                  items={items}
                  quantityKind={quantityKind}
                  onAdd={(item) => {
                    if (onAdd(item) === false) return false;
                    setOpened('');
                  }}
                />
              ))}
            </Accordion>
            {list.totalPages > 1 && <ListPager pagination={list} />}
          </>
        )}
      </div>
    </Modal>
  );
}
