// One order's detail, opened in place from the list: every section reads the
// whole stored order; what may be done with it follows `orderActions`.

import { useAccess } from '@/app/access/use-access';
import { useBusiness } from '@/services/catalog/catalog-lists';
import { useOrderReservations } from '@/services/sales/order-reservations';
import { useSalesOrder } from '@/services/sales/sales-order-reads';
import { MessageAlert } from '@/ui/alert';
import { SpinnerBox } from '@/ui/feedback';
import { canInvoiceOrder, orderActions } from '../order-actions';
import { DetailSection } from './DetailSection';
import { OrderActionBar } from './OrderActionBar';
import { OrderDelivery } from './OrderDelivery';
import { OrderFacts } from './OrderFacts';
import { InvoiceHistory, ReturnHistory } from './OrderHistories';
import { OrderLines } from './OrderLines';
import { OrderCartPromotions, OrderReservations, PaymentSummary, PriceSummary } from './OrderSummaries';
import { destinations } from '@/lib/destinations';

const noActions = { canCancel: false, canReturn: false, editList: false, editDiscount: false, editDelivery: false, editLines: false };

export function OrderDetail({ orderId }: { orderId: string }) {
  const { canModify } = useAccess(destinations.ventas.key);
  const read = useSalesOrder(orderId);
  const business = useBusiness().items[0];
  const order = read.data;
  const reservations = useOrderReservations(orderId, { enabled: Boolean(order?.reservation_order_items?.length) });
  if (read.isLoading) return <SpinnerBox />;
  if (read.isError || !order) return <div className="p-4"><MessageAlert title="Error" message="Ocurrió un error al traer la orden. Por favor, intente más tarde." /></div>;
  // Without the write right nothing can be changed, so no edit shows.
  const actions = canModify ? orderActions(order) : noActions;
  return (
    <div data-testid="order-detail" className="grid gap-3 border-t border-slate-200 p-4 dark:border-slate-800">
      <OrderActionBar order={order} actions={actions} canWrite={canModify} canInvoice={canInvoiceOrder(order, business)} reservations={reservations.items} />
      {order.status === 'cancelled' && <MessageAlert variant="warning" message="Esta orden ha sido cancelada" />}
      <DetailSection title="Datos de la orden"><OrderFacts order={order} /></DetailSection>
      <OrderLines order={order} actions={actions} />
      <OrderReservations order={order} reservations={reservations.items} />
      <OrderCartPromotions order={order} />
      <div className="grid gap-3 lg:grid-cols-2">
        <PriceSummary order={order} actions={actions} />
        <PaymentSummary order={order} />
      </div>
      <ReturnHistory order={order} />
      <InvoiceHistory order={order} />
      <OrderDelivery order={order} actions={actions} />
    </div>
  );
}
