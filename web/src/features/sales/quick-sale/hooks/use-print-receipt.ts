// A tab's receipt on the configured printer, or through the browser.

import { useCallback } from 'react';
import { useTicketPrinting } from '@/services/printing/hooks/use-ticket-printing';
import { quickSaleTicketRecords } from '@/services/printing/logic/sale-ticket-records';
import { buildTicketHtml } from '@/services/printing/logic/ticket-html';
import type { Receipt } from '../logic/receipt';

export function usePrintReceipt(): (receipt: Receipt) => Promise<void> {
  const { printTicket } = useTicketPrinting();
  return useCallback(
    (receipt: Receipt) => {
      const { ticketData, htmlData } = quickSaleTicketRecords(receipt.sale, receipt.context);
      return printTicket({ ticketData, htmlContent: buildTicketHtml(htmlData) });
    },
    [printTicket],
  );
}
