// The variant wizard's state, one per page: the dimension being built (step
// 1 its name, step 2 its options) and the option being entered. Reset on
// every close.

import { create } from 'zustand';
import type { GalleryEntry } from '@/lib/files/image-file';
import { forgetOnSignOut } from '@/lib/stores/session-scoped';

export type WizardOption = {
  id: string;
  value: string;
  finalValue: string;
  unit: string;
  optionImg: File | string | null;
  optionImage: GalleryEntry[];
  isActive: boolean;
};

export type WizardDimension = { id: string; attribute: string; mdId: string | null; options: WizardOption[]; isActive: boolean };

type WizardState = {
  step: 1 | 2;
  dimension: WizardDimension;
  /** The option form: null while closed; `editing` is the id of the option it replaces. */
  option: (WizardOption & { editing: string | null }) | null;
  setStep: (step: 1 | 2) => void;
  setDimension: (change: Partial<WizardDimension>) => void;
  setOption: (option: (WizardOption & { editing: string | null }) | null) => void;
  reset: (dimension?: WizardDimension, step?: 1 | 2) => void;
};

let counter = 0;
export const freshId = (prefix = 'local') => `${prefix}-${Date.now()}-${(counter += 1)}`;

export const emptyDimension = (): WizardDimension => ({ id: freshId('dim'), attribute: '', mdId: null, options: [], isActive: true });
export const emptyOption = (unit = ''): WizardOption & { editing: string | null } => ({ id: freshId('opt'), value: '', finalValue: '', unit, optionImg: null, optionImage: [], isActive: true, editing: null });

export const useVariantWizardStore = create<WizardState>()((set) => ({
  step: 1,
  dimension: emptyDimension(),
  option: null,
  setStep: (step) => set({ step }),
  setDimension: (change) => set((state) => ({ dimension: { ...state.dimension, ...change } })),
  setOption: (option) => set({ option }),
  reset: (dimension = emptyDimension(), step = 1) => set({ dimension, step, option: null }),
}));

forgetOnSignOut('variant wizard', useVariantWizardStore);
