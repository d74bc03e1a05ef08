import { createEditStore } from '@/lib/stores/create-edit-store';
import type { Supplier } from '@/services/catalog/catalog-lists';

/** The supplier form's state; a card stores the supplier it opens for editing. */
export const useSupplierStore = createEditStore<Supplier>();
