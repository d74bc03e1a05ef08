import { useFreshEditStore } from '@/lib/stores/edit-store-pages';
import { Navigate, useParams } from 'react-router';
import { whereBoth } from '@/services/graphql/query-params';
import { useCategories } from '@/services/catalog/catalog-lists';
import { MessageAlert } from '@/ui/alert';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { useCategoryStore } from '../logic/category-store';
import { CategoryForm } from './CategoryForm';
import { categoryCrumbs } from './crumbs';
import { destinations } from '@/lib/destinations';

export function AddSubcategory() {
  const { categoryId = '' } = useParams();
  useFreshEditStore(useCategoryStore);
  const parentRead = useCategories({ operators: whereBoth('id', '_eq', '$id', categoryId, 'String'), extraKey: ['category', categoryId] });
  const parent = parentRead.items[0];
  // A link to a category that is gone (deleted, another business's) has
  // nothing to add to: back to the tree, as the edit pages do without theirs.
  if (parentRead.query.isSuccess && !parentRead.query.isFetching && !parent) return <Navigate to={destinations.inventarioCategorias.href()} replace />;
  return (
    <div className="p-6">
      <Breadcrumbs items={categoryCrumbs('Agregar sub-categoría', destinations.inventarioCategoriasAgregarSubcategoria.href({ categoryId }))} />
      <PageHeader title="Agregar sub-categoría" subtitle={parent ? `(para la categoría ${parent.name})` : undefined} />
      {parentRead.query.isError ? (
        <MessageAlert message="Ocurrió un error al traer las categorías! Por favor, intente más tarde." />
      ) : (
        <CategoryForm mode={{ kind: 'sub', parent }} />
      )}
    </div>
  );
}
