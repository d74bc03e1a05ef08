import { createEditStore } from '@/lib/stores/create-edit-store';
import type { Brand } from '@/services/catalog/catalog-lists';

/** The brand form's state; a card stores the brand it opens for editing. */
export const useBrandStore = createEditStore<Brand>();
