// The ticket preview of a tab, before the order is sent.

import { useAuthStore } from '@/services/session/auth-store';
import { previewButtonDisabled } from '../logic/finishing';
import { tabReceipt } from '../logic/receipt';
import { QuickSaleTicketPreview } from '@/ui/printing/QuickSaleTicketPreview';
import { quickSaleTicketRecords } from '@/services/printing/logic/sale-ticket-records';
import { usePrintReceipt } from '../hooks/use-print-receipt';
import type { TabContext } from '../types';

export function useTabReceipt({ tab, business, shop }: Pick<TabContext, 'tab' | 'business' | 'shop'>) {
  const order = tab.order();
  const displays = tab.view((state) => state.displays);
  const user = useAuthStore((state) => state.user);
  const address = shop?.address && typeof shop.address === 'object' ? shop.address : null;
  return tabReceipt(order, displays, { businessName: business.business?.name ?? user?.businessName, warehouse: { address }, user });
}

export function TicketPreviewStep(context: TabContext) {
  const print = usePrintReceipt();
  const receipt = useTabReceipt(context);
  const order = context.tab.order();
  const { htmlData } = quickSaleTicketRecords(receipt.sale, receipt.context);
  return (
    <QuickSaleTicketPreview
      data={htmlData}
      onBack={() => context.tab.view.getState().setShowTicketPreview(false)}
      onPrint={() => print(receipt)}
      onFinish={() => void context.submit()}
      finishing={previewButtonDisabled(order, { sending: context.isSending })}
    />
  );
}
