import { useStoredEntity } from '@/lib/stores/edit-store-pages';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { useCategoryStore } from '../logic/category-store';
import { CategoryForm } from './CategoryForm';
import { categoryCrumbs } from './crumbs';
import { destinations } from '@/lib/destinations';

export function EditCategory() {
  const stored = useStoredEntity(useCategoryStore);
  if (!stored) return null;
  return (
    <div className="p-6">
      <Breadcrumbs items={categoryCrumbs('Editar', destinations.inventarioCategoriasEditar.href({ categoryId: stored.id }))} />
      <PageHeader title="Editar categoría" />
      <CategoryForm mode={{ kind: 'edit', stored }} />
    </div>
  );
}
