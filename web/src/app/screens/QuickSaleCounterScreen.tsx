// The quick-sale counter with the receipt pieces of the printing feature:
// composed here, so neither feature imports the other.

import { useCallback } from 'react';
import { QuickSaleTabs } from '@/features/sales/quick-sale/components/QuickSaleTabs';
import { QuickSalePrintingProvider, type QuickSalePrinting, type TicketPreviewProps } from '@/features/sales/quick-sale/components/printing-context';
import type { Receipt } from '@/features/sales/quick-sale/logic/receipt';
import { QuickSaleTicketPreview } from '@/features/printing/components/QuickSaleTicketPreview';
import { useTicketPrinting } from '@/features/printing/hooks/use-ticket-printing';
import { quickSaleTicketRecords } from '@/features/printing/logic/sale-ticket-records';
import { buildTicketHtml } from '@/features/printing/logic/ticket-html';

function usePrintReceipt() {
  const { printTicket } = useTicketPrinting();
  return useCallback(
    (receipt: Receipt) => {
      const { ticketData, htmlData } = quickSaleTicketRecords(receipt.sale, receipt.context);
      return printTicket({ ticketData, htmlContent: buildTicketHtml(htmlData) });
    },
    [printTicket],
  );
}

function TicketPreview({ receipt, onBack, onFinish, finishing }: TicketPreviewProps) {
  const print = usePrintReceipt();
  const { htmlData } = quickSaleTicketRecords(receipt.sale, receipt.context);
  return <QuickSaleTicketPreview data={htmlData} onBack={onBack} onPrint={() => print(receipt)} onFinish={onFinish} finishing={finishing} />;
}

const printing: QuickSalePrinting = { TicketPreview, usePrintReceipt };

export function QuickSaleCounterScreen() {
  return (
    <QuickSalePrintingProvider printing={printing}>
      <QuickSaleTabs />
    </QuickSalePrintingProvider>
  );
}
