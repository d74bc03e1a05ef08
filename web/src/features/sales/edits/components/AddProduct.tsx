// "Agregar producto": a counted line added to a pending order, found with the
// sale's product search and priced for the order's client: its retail plans
// (with an individual discount and a typed final price) or, for a wholesale
// client, its wholesale plans. A line the order already has is refused.

import { Plus } from 'lucide-react';
import { useState } from 'react';
import { alreadyAddedToast, isSameLine } from '@/domain/sales/line-identity';
import type { OrderItem } from '@/domain/sales/order-lines';
import { cardPlansFor } from '@/domain/sales/sale-card-pricing';
import { useRetailPlans, useWholesalePlans } from '@/services/pricing/pricing-reads';
import type { SalesOrder } from '@/services/sales/sales-order';
import type { SaleVariantRow } from '@/services/sales/variant-reads';
import { Button } from '@/ui/button';
import { toast } from '@/lib/toast/toast-queue';
import { Tooltip } from '@/ui/tooltip';
import { ProductSearchDialog } from '../../product-search/ProductSearchDialog';
import { useSaleBusiness } from '../../quick-sale/api/quick-sale-reads';
import { addedItemBody, editPaths } from '../edit-requests';
import { countedDraft } from '../line-drafts';
import { useOrderEdit } from '../use-order-edit';

const texts = {
  success: { title: 'Producto agregado', description: 'El producto se agregó correctamente a la orden' },
  failure: { title: 'Error al agregar producto', description: 'Ocurrió un error al agregar el producto a la orden' },
};

export function AddProduct({ order, enabled }: { order: SalesOrder; enabled: boolean }) {
  const [open, setOpen] = useState(false);
  const { allowOverselling } = useSaleBusiness();
  const { send, isPending } = useOrderEdit(texts);
  const wholesale = order.buyerType === 'wholesaler';
  const retailPlans = useRetailPlans({ enabled: open && !wholesale });
  const wholesalePlans = useWholesalePlans({ hasPagination: false, enabled: open && wholesale });
  const lines = order.order_items.map((line) => countedDraft(line));
  const add = async (line: OrderItem, row: SaleVariantRow) => {
    if (lines.some((existing) => isSameLine(existing, line))) return toast(alreadyAddedToast);
    if (await send({ method: 'POST', path: editPaths.addItem(order.id), body: addedItemBody(line, order, row.rel_prices) })) setOpen(false);
  };
  return (
    <>
      <Tooltip content={enabled ? 'Agregar producto a la orden' : 'No es posible agregar productos a la orden si la misma ha sido enviada o entregada'}>
        <span>
          <Button type="button" size="sm" variant="outline" disabled={!enabled} onClick={() => setOpen(true)}>
            <Plus className="mr-1 h-4 w-4" />
            Agregar producto
          </Button>
        </span>
      </Tooltip>
      {enabled && (
        <ProductSearchDialog
          open={open}
          onOpenChange={setOpen}
          title="Agregar producto"
          warehouseId={order.warehouseId}
          allowOverselling={allowOverselling}
          texts={{ placeholder: 'Nombre del producto...', start: 'Empieza a escribir el nombre de un producto para agregarlo...', none: 'No se encontraron productos...' }}
          heldUnits={(row, supplierId) => lines.filter((line) => line.variantId === row.id && line.supplierId === supplierId).reduce((sum, line) => sum + line.quantity, 0)}
          withLoose={false}
          looseAvailable={() => 0}
          cardOptions={(row) => ({
            plans: cardPlansFor(order, row.productId, retailPlans.items, wholesalePlans.items),
            customPrice: true,
            lineAdjustments: !wholesale,
            busy: isPending,
          })}
          onAddCounted={(line, _title, row) => void add(line, row)}
          onAddLoose={() => undefined}
        />
      )}
    </>
  );
}
