// The receipt pieces the counter needs, handed in by the screen that mounts
// it (printing is a feature of its own): the preview step and the print of
// a tab's receipt.

import { createContext, useContext, type ComponentType, type ReactNode } from 'react';
import type { Receipt } from '../logic/receipt';

export type TicketPreviewProps = { receipt: Receipt; onBack(): void; onFinish(): void; finishing: boolean };

export type QuickSalePrinting = {
  TicketPreview: ComponentType<TicketPreviewProps>;
  /** Prints on the configured printer, or through the browser. */
  usePrintReceipt: () => (receipt: Receipt) => Promise<void>;
};

const PrintingContext = createContext<QuickSalePrinting | null>(null);

export function QuickSalePrintingProvider({ printing, children }: { printing: QuickSalePrinting; children: ReactNode }) {
  return <PrintingContext.Provider value={printing}>{children}</PrintingContext.Provider>;
}

export function useQuickSalePrinting(): QuickSalePrinting {
  const printing = useContext(PrintingContext);
  if (!printing) throw new Error('The counter needs QuickSalePrintingProvider');
  return printing;
}
