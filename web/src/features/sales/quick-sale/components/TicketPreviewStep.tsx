// The ticket preview of a tab, before the order is sent.

import { useAuthStore } from '@/services/session/auth-store';
import { previewButtonDisabled } from '../logic/finishing';
import { tabReceipt } from '../logic/receipt';
import { useQuickSalePrinting } from './printing-context';
import type { TabContext } from './QuickSaleTabContent';

export function useTabReceipt({ tab, business, shop }: Pick<TabContext, 'tab' | 'business' | 'shop'>) {
  const order = tab.order();
  const displays = tab.view((state) => state.displays);
  const user = useAuthStore((state) => state.user);
  const address = shop?.address && typeof shop.address === 'object' ? shop.address : null;
  return tabReceipt(order, displays, { businessName: business.business?.name ?? user?.businessName, warehouse: { address }, user });
}

export function TicketPreviewStep(context: TabContext) {
  const { TicketPreview } = useQuickSalePrinting();
  const receipt = useTabReceipt(context);
  const order = context.tab.order();
  return (
    <TicketPreview
      receipt={receipt}
      onBack={() => context.tab.view.getState().setShowTicketPreview(false)}
      onFinish={() => void context.submit()}
      finishing={previewButtonDisabled(order, { sending: context.isSending })}
    />
  );
}
