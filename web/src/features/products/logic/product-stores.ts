import { createEditStore } from '@/lib/stores/create-edit-store';
import type { EditableProduct } from './edit-entity';

/** The edit page's product, stored by the list card that opens it. */
export const useEditProductStore = createEditStore<EditableProduct>();

/** The add form's status flags (its pictures live in the form). */
export const useAddProductStore = createEditStore<null>();

/** The bulk supplier edit's status flags. */
export const useBulkEditStore = createEditStore<null>();
