// One open sale: the counter, then the payment, the invoice or the ticket
// preview, and the result of sending it.

import { useOffersInForce } from '@/services/promotions/promotion-reads';
import { useReservationRenewal } from '@/services/sales/use-reservation-renewal';
import { useSubmitOrder } from '@/services/sales/submit-order';
import { useWalkInClient } from '@/services/sales/walk-in-client';
import { useWarehouseById } from '@/services/catalog/warehouses';
import { useSaleBusiness } from '../api/quick-sale-reads';
import { useTabStart } from '../hooks/use-tab-start';
import { maySend } from '../logic/finishing';
import type { QuickSaleTab } from '../logic/quick-sale-tab';
import { CounterView } from './CounterView';
import { InvoiceSection } from './InvoiceSection';
import { OrderError, OrderSuccess } from './OrderOutcome';
import { PaymentSection } from './PaymentSection';
import { TicketPreviewStep } from './TicketPreviewStep';

export function QuickSaleTabContent({ tab, warehouseId }: { tab: QuickSaleTab; warehouseId: string }) {
  const walkIn = useWalkInClient();
  const offers = useOffersInForce();
  const business = useSaleBusiness();
  // The guard above has checked the user may use this shop.
  const shop = useWarehouseById(warehouseId, true);
  useTabStart(tab, walkIn.client, offers.query.isSuccess ? offers.offers : undefined);
  useReservationRenewal(tab.order);
  const { submit: send, isSending } = useSubmitOrder(tab.order, 'quick-sale');
  // Every finishing path checks again that the sale is paid in full and its invoice complete.
  const submit = () => (maySend(tab.order.getState()) ? send() : Promise.resolve(false));

  const success = tab.order((state) => state.success);
  const error = tab.order((state) => state.error);
  const view = tab.view();

  const context = { tab, warehouseId, business, shop: shop.warehouse, submit, isSending };
  if (success) return <OrderSuccess {...context} />;
  if (error.show) return <OrderError message={error.message} onRetry={() => tab.order.getState().cleanErrors()} />;
  if (view.showTicketPreview) return <TicketPreviewStep {...context} />;
  if (view.showInvoiceSection) return <InvoiceSection {...context} />;
  if (view.showPaymentSection) return <PaymentSection {...context} />;
  return <CounterView tab={tab} warehouseId={warehouseId} shopName={shop.warehouse?.name} allowOverselling={business.allowOverselling} />;
}
