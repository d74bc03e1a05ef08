import { useStoredEntity } from '@/lib/stores/edit-store-pages';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { useCategoryStore } from '../logic/category-store';
import { CategoryForm } from './CategoryForm';
import { categoryCrumbs } from './crumbs';

export function EditCategory() {
  const stored = useStoredEntity(useCategoryStore);
  if (!stored) return null;
  return (
    <div className="p-6">
      <Breadcrumbs items={categoryCrumbs('Editar', `/inventario/categorias/editar/${stored.id}`)} />
      <PageHeader title="Editar categoría" />
      <CategoryForm mode={{ kind: 'edit', stored }} />
    </div>
  );
}
