// The client the edit page opens, handed over by the list's "Editar".
import type { Buyer } from '@/services/people/buyer';
import { createEditStore } from '@/lib/stores/create-edit-store';

export const useClientEditStore = createEditStore<Buyer>();
