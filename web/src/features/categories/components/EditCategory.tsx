import { useEffect, useState } from 'react';
import { useNavigate } from 'react-router';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { useCategoryStore } from '../logic/category-store';
import { CategoryForm } from './CategoryForm';
import { categoryCrumbs } from './crumbs';

export function EditCategory() {
  const navigate = useNavigate();
  // The node the tree stored when "Editar" was pressed; kept for this visit.
  const [stored] = useState(() => useCategoryStore.getState().entity);
  const cleanErrors = useCategoryStore((state) => state.cleanErrors);
  useEffect(() => {
    if (!stored) navigate(-1);
    cleanErrors();
    return () => useCategoryStore.getState().clean();
  }, [stored, navigate, cleanErrors]);
  if (!stored) return null;
  return (
    <div className="p-6">
      <Breadcrumbs items={categoryCrumbs('Editar', `/inventario/categorias/editar/${stored.id}`)} />
      <PageHeader title="Editar categoría" />
      <CategoryForm mode={{ kind: 'edit', stored }} />
    </div>
  );
}
