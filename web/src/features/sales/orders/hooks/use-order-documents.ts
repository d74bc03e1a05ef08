// The detail's "Descargar PDF" entries: the order's document, the client's
// debt and the sales ticket, each built from the record at the click.

import { useNavigate } from 'react-router';
import { ClientDebtDocument, buildClientDebtInput } from '@/services/export/documents/client-debt-document';
import { SalesOrderDocument, buildSalesOrderInput } from '@/services/export/documents/sales-order-document';
import type { SalesOrder as DocumentOrder } from '@/services/export/documents/types';
import { usePdfAction } from '@/services/export/pdf/use-pdf-action';
import { useTicketPrinting } from '@/services/printing/hooks/use-ticket-printing';
import { buildTicketHtml } from '@/services/printing/logic/ticket-html';
import { orderTicketRecords, type OrderForTicket } from '@/services/printing/logic/sale-ticket-records';
import { shopTicketAddress } from '@/services/catalog/warehouses';
import { whereBoth } from '@/services/graphql/query-params';
import { fetchGraphql, graphqlCallArgs, rowsOf } from '@/services/graphql/use-graphql-list';
import { buyerSelection, type Buyer } from '@/services/people/buyer';
import { documentInitialDebts, documentOrders } from '@/services/people/debt-document';
import type { SalesOrder } from '@/services/sales/sales-order';
import { reservationsById, type OrderReservation } from '@/services/sales/order-reservations';
import { useUser } from '@/services/session/auth-store';
import { toast } from '@/lib/toast/toast-queue';

export function useOrderDocuments(order: SalesOrder, reservations: readonly OrderReservation[]) {
  const navigate = useNavigate();
  const user = useUser();
  const businessName = user?.businessName ?? '';
  const { busy, run } = usePdfAction();
  const { printTicket, isLoaded } = useTicketPrinting();

  const orderPdf = () =>
    run(() => SalesOrderDocument(buildSalesOrderInput(order as unknown as DocumentOrder, businessName, user, reservationsById(reservations) as never)));

  // The client's debts are read when asked for: the detail does not carry them.
  const debtPdf = async () => {
    let buyer: Buyer | undefined;
    try {
      const read = { queryName: 'getBuyer', tableName: 'people_buyers', fields: buyerSelection, operators: whereBoth('id', '_eq', '$buyerId', order.buyerId, 'String'), hasBusiness: false, hasPagination: false };
      [buyer] = rowsOf<Buyer>(await fetchGraphql(graphqlCallArgs(read, user?.businessId, 0, 0), navigate), 'people_buyers');
    } catch {
      buyer = undefined;
    }
    if (!buyer) {
      toast({ title: 'Error', description: 'No se pudo leer la deuda del cliente.', variant: 'destructive', duration: 5000 });
      return;
    }
    const found = buyer;
    await run(() => ClientDebtDocument(buildClientDebtInput(found as never, businessName, documentOrders(found) as never, documentInitialDebts(found))));
  };

  const ticket = () => {
    const { ticketData, htmlData } = orderTicketRecords(order as unknown as OrderForTicket, {
      businessName,
      user,
      warehouse: { address: shopTicketAddress(order.rel_warehouse?.address) },
    });
    void printTicket({ ticketData, htmlContent: buildTicketHtml(htmlData) });
  };

  return { busy, orderPdf, debtPdf, ticket, ticketReady: isLoaded };
}
