import { createEditStore } from '@/lib/stores/create-edit-store';
import type { CategoryTreeNode } from './category-tree';

/** The category form's state; the tree stores the node it opens for editing. */
export const useCategoryStore = createEditStore<CategoryTreeNode>();
