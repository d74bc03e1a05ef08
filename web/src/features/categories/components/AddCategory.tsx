import { useFreshEditStore } from '@/lib/stores/edit-store-pages';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { useCategoryStore } from '../logic/category-store';
import { CategoryForm } from './CategoryForm';
import { categoryCrumbs } from './crumbs';
import { destinations } from '@/lib/destinations';

export function AddCategory() {
  useFreshEditStore(useCategoryStore);
  return (
    <div className="p-6">
      <Breadcrumbs items={categoryCrumbs('Agregar', destinations.inventarioCategoriasAgregar.href())} />
      <PageHeader title="Agregar categoría" />
      <CategoryForm mode={{ kind: 'root' }} />
    </div>
  );
}
