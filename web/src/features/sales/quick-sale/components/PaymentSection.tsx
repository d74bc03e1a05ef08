// The payment of a tab: the payment lines, the summary with surcharges and
// the way the sale ends (invoice, ticket preview, or straight away).

import { ArrowLeft } from 'lucide-react';
import { useOrderPaymentBlock } from '@/ui/payments/use-order-payment-block';
import { Button, LoadingButton } from '@/ui/button';
import { Checkbox } from '@/ui/fields';
import { Panel } from '@/ui/panel';
import { PaymentBlock } from '@/ui/payments/PaymentBlock';
import { shopMayInvoice } from '@/domain/sales/invoice-types';
import { paymentButtonDisabled } from '../logic/finishing';
import { OrderSummaryCard } from './OrderSummaryCard';
import type { TabContext } from '../types';

export function paymentButtonLabel(invoicing: boolean, printTicket: boolean) {
  return invoicing ? 'Emitir factura' : printTicket ? 'Ver ticket' : 'Finalizar';
}

export function PaymentSection({ tab, warehouseId, business, submit, isSending }: TabContext) {
  const payment = useOrderPaymentBlock(tab.order);
  const order = tab.order();
  const view = tab.view();
  const invoicingOffered = shopMayInvoice(business.business?.pointsOfSale, warehouseId);
  const invoicing = invoicingOffered && order.generateInvoice;
  const disabled = paymentButtonDisabled(order, { sending: isSending, businessLoading: business.isPending });

  const go = () => {
    if (invoicing) view.setShowInvoiceSection(true);
    else if (view.printTicket) view.setShowTicketPreview(true);
    else void submit();
  };

  return (
    <div className="grid gap-4 lg:grid-cols-[minmax(0,1fr)_22rem]">
      <Panel title="Pago">
        <PaymentBlock {...payment} disabled={isSending} />
      </Panel>
      <div className="grid content-start gap-4">
        <OrderSummaryCard tab={tab} withSurcharges>
          <label className="flex items-center gap-2 text-sm">
            <Checkbox checked={view.printTicket} onCheckedChange={(checked) => view.setPrintTicket(checked === true)} />
            Imprimir ticket
          </label>
          {invoicingOffered && (
            <label className="flex items-center gap-2 text-sm">
              <Checkbox checked={order.generateInvoice} onCheckedChange={(checked) => order.setGenerateInvoice(checked === true)} />
              Emitir factura para esta orden
            </label>
          )}
          <LoadingButton type="button" size="lg" loading={isSending} disabled={disabled} onClick={go}>
            {paymentButtonLabel(invoicing, view.printTicket)}
          </LoadingButton>
          <Button type="button" variant="outline" onClick={() => view.setShowPaymentSection(false)}>
            <ArrowLeft className="mr-1 h-4 w-4" /> Volver
          </Button>
        </OrderSummaryCard>
      </div>
    </div>
  );
}
