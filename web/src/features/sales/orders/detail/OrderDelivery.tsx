// "Envío / Retiro": the delivery status, method and address, with their edits.

import { orderShippingStatusBadges } from '@/lib/enums';
import type { SalesOrder } from '@/services/sales/sales-order';
import { shippingMethodLabel } from '@/services/sales/shipping-methods';
import { StatusBadge } from '../components/StatusBadge';
import type { OrderActions } from '../order-actions';
import { Fact, DetailSection } from './DetailSection';
import { ObservationText, shippingAddressText } from './OrderFacts';
import { orderEditSlots } from './order-edit-slots';

export function OrderDelivery({ order, actions }: { order: SalesOrder; actions: OrderActions }) {
  const { ShippingStatusEdit, ShippingInfoEdit } = orderEditSlots;
  return (
    <DetailSection
      title="Envío / Retiro"
      badge={
        <span className="flex items-center gap-1 normal-case">
          <StatusBadge badges={orderShippingStatusBadges} value={order.shippingStatus} />
          {actions.editDelivery && <ShippingStatusEdit order={order} />}
        </span>
      }
    >
      <div className="flex items-start justify-between gap-2">
        <div className="grid gap-1">
          <Fact label="Método de envío:">{shippingMethodLabel(order.shippingMethod) || '---'}</Fact>
          <Fact label="Dirección de entrega:">{shippingAddressText(order)}</Fact>
        </div>
        {actions.editDelivery && <ShippingInfoEdit order={order} />}
      </div>
      <Fact label="Observaciones de la entrega:"><ObservationText order={order} /></Fact>
    </DetailSection>
  );
}
