// The wizard's order store and the page's own state beside it (the step index
// lives in the page, not in the order).

import { create } from 'zustand';
import { salesWizardOrder } from '@/services/sales/sales-wizard-order';
import { variantLabel } from '@/services/catalog/catalog-text';
import { forgetOnSignOut } from '@/lib/stores/session-scoped';

export const useWizardOrder = salesWizardOrder;

type WizardPageState = { step: number; setStep: (step: number) => void };

export const useWizardStep = create<WizardPageState>()((set) => ({ step: 0, setStep: (step) => set({ step }) }));

type LineTitles = { titles: Record<string, string>; remember: (variantId: string, title: string) => void };

/** What the summary calls each variant: the lines carry ids only. */
export const useLineTitles = create<LineTitles>()((set) => ({
  titles: {},
  remember: (variantId, title) => set((state) => ({ titles: { ...state.titles, [variantId]: title } })),
}));

/** The product title, a dash and the variant label; a product without variants is its title. */
export function lineTitle(title: string, combination?: string | null): string {
  const label = variantLabel(combination, '');
  return label ? `${title} - ${label}` : title;
}

forgetOnSignOut('sales wizard step', useWizardStep);
forgetOnSignOut('sales wizard line titles', useLineTitles);
