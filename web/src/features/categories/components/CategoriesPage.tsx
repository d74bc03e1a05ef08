// The category tree: nested accordions, with edit, delete and "add a
// sub-category" on every node.

import { useState } from 'react';
import { useNavigate } from 'react-router';
import { useQueryClient } from '@tanstack/react-query';
import { FolderTree, ImageIcon, Pencil, Plus, Trash2 } from 'lucide-react';
import { useAccess } from '@/app/access/use-access';
import { failureDescription } from '@/lib/errors/error-text';
import { queryKeys } from '@/lib/query-keys';
import { deleteCategory } from '@/services/catalog/category-writes';
import { useCategories } from '@/services/catalog/catalog-lists';
import type { Operator } from '@/services/graphql/query-params';
import { useBusinessId } from '@/services/session/auth-store';
import { Accordion, AccordionContent, AccordionItem, AccordionTrigger } from '@/ui/cards';
import { MessageAlert } from '@/ui/alert';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { ConfirmDialog } from '@/ui/confirm-dialog';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { EmptyState } from '@/ui/empty-state';
import { SpinnerBox } from '@/ui/feedback';
import { imageSource } from '@/lib/files/image-source';
import { toast } from '@/lib/toast/toast-queue';
import { categoriesTree, findNode, subtreeIds, type CategoryTreeNode } from '../logic/category-tree';
import { useCategoryStore } from '../logic/category-store';
import { categoryCrumbs } from './crumbs';
import { destinations } from '@/lib/destinations';

const listPath = destinations.inventarioCategorias.href();
// The rows are every category; the count, the roots.
const whereAggregateRoots: Operator[] = [{ operator: 'whereAggregate', fieldName: 'parentId', operation: '_is_null', variableName: '$rootsOnly', variableValue: true, type: 'Boolean' }];
const addSubPath = (id: string) => destinations.inventarioCategoriasAgregarSubcategoria.href({ categoryId: id });

export function CategoriesPage() {
  const navigate = useNavigate();
  const { canModify, canDelete } = useAccess(listPath);
  const list = useCategories({ operators: whereAggregateRoots });
  const tree = categoriesTree(list.items);
  const [deleting, setDeleting] = useState<{ node: CategoryTreeNode; isRoot: boolean } | null>(null);
  const remove = useDeleteCategory(tree, () => setDeleting(null));

  return (
    <div className="p-6">
      <Breadcrumbs items={categoryCrumbs()} />
      <PageHeader title="Categorías" actions={canModify && <Button onClick={() => navigate(`${listPath}/agregar`)}><Plus className="h-4 w-4" />Agregar</Button>} />
      {list.query.isLoading ? (
        <SpinnerBox />
      ) : list.query.isError ? (
        <MessageAlert message="Ocurrió un error al traer las categorías! Por favor, intente más tarde." />
      ) : tree.length === 0 ? (
        <EmptyState
          icon={<FolderTree className="h-10 w-10" aria-hidden />}
          title="No hay categorías"
          text="Organiza tus productos creando categorías"
          action={canModify && <Button onClick={() => navigate(`${listPath}/agregar`)}>Crear categoría</Button>}
        />
      ) : (
        <div className="rounded-lg border border-slate-200 bg-white px-4 edge-raised dark:border-slate-800 dark:bg-slate-950">
          <CategoryLevel nodes={tree} isRoot canModify={canModify} canDelete={canDelete} onDelete={(node, isRoot) => setDeleting({ node, isRoot })} />
        </div>
      )}
      {deleting && (
        <ConfirmDialog
          open
          onOpenChange={(open) => !open && !remove.running && setDeleting(null)}
          title={deleting.isRoot ? 'Eliminar categoría' : 'Eliminar sub-categoría'}
          description={
            deleting.isRoot
              ? `¿Estás seguro que deseas eliminar la categoría ${deleting.node.name}?`
              : `¿Estás seguro que deseas eliminar la sub-categoría ${deleting.node.name}?`
          }
          confirmText={deleting.isRoot ? 'Eliminar cateogría' : 'Eliminar sub-categoría'}
          confirmVariant="destructive"
          loading={remove.running || list.query.isFetching}
          onConfirm={() => remove.run(deleting.node, deleting.isRoot)}
        />
      )}
    </div>
  );
}

function CategoryLevel({ nodes, isRoot, canModify, canDelete, onDelete }: { nodes: CategoryTreeNode[]; isRoot: boolean; canModify: boolean; canDelete: boolean; onDelete: (node: CategoryTreeNode, isRoot: boolean) => void }) {
  const navigate = useNavigate();
  const setEntity = useCategoryStore((state) => state.setEntity);
  return (
    <Accordion type="multiple">
      {nodes.map((node) => {
        const children = (node.subCategories ?? []) as CategoryTreeNode[];
        const image = node.imageUrl ? imageSource(node.imageUrl) : null;
        return (
          <AccordionItem key={node.id} value={node.id} data-testid={`category-${node.id}`}>
            <AccordionTrigger className="gap-3">
              <span className="flex items-center gap-3">
                <span className="flex h-9 w-9 items-center justify-center overflow-hidden rounded-md bg-slate-100 text-slate-400">
                  {image ? <img src={image} alt="" className="h-full w-full object-cover" /> : <ImageIcon className="h-4 w-4" aria-hidden />}
                </span>
                <span className="font-medium">{node.name}</span>
                {children.length > 0 && <span className="text-slate-500">({children.length} sub-categorías)</span>}
                {node.isEcommerceActive && <Badge variant="info">E-commerce</Badge>}
              </span>
            </AccordionTrigger>
            <AccordionContent className="grid gap-3 pl-6">
              {(canModify || canDelete) && (
                <div className="flex flex-wrap gap-2">
                  {canModify && (
                    <Button
                      size="sm"
                      variant="outline"
                      onClick={() => {
                        setEntity(node);
                        navigate(destinations.inventarioCategoriasEditar.href({ categoryId: node.id }));
                      }}
                    >
                      <Pencil className="h-4 w-4" /> Editar {node.name}
                    </Button>
                  )}
                  {canDelete && (
                    <Button size="sm" variant="outline" className="text-red-600" onClick={() => onDelete(node, isRoot)}>
                      <Trash2 className="h-4 w-4" /> Eliminar {node.name}
                    </Button>
                  )}
                </div>
              )}
              <p className="text-sm font-medium text-slate-600">Sub-categorías de {node.name}:</p>
              {children.length === 0 ? (
                <div className="flex flex-wrap items-center gap-3 text-sm text-slate-500">
                  <span>No hay subcategorías</span>
                  {canModify && (
                    <Button size="sm" variant="ghost" onClick={() => navigate(addSubPath(node.id))}>
                      <Plus className="h-4 w-4" />
                      Agregar subcategoría para {node.name}
                    </Button>
                  )}
                </div>
              ) : (
                <div className="border-l border-slate-200 pl-4">
                  <CategoryLevel nodes={children} isRoot={false} canModify={canModify} canDelete={canDelete} onDelete={onDelete} />
                  {canModify && (
                    <Button size="sm" variant="ghost" className="mt-2" onClick={() => navigate(addSubPath(node.id))}>
                      <Plus className="h-4 w-4" />
                      Agregar sub-categoría
                    </Button>
                  )}
                </div>
              )}
            </AccordionContent>
          </AccordionItem>
        );
      })}
    </Accordion>
  );
}

/** Deletes a node with its whole subtree in one call; the confirmation waits for it. */
function useDeleteCategory(tree: CategoryTreeNode[], done: () => void) {
  const queryClient = useQueryClient();
  const businessId = useBusinessId();
  const [running, setRunning] = useState(false);
  async function run(node: CategoryTreeNode, isRoot: boolean) {
    if (running) return;
    setRunning(true);
    try {
      const current = findNode(tree, node.id) ?? node;
      await deleteCategory(node.id, subtreeIds(current));
      toast({ title: 'Categoría eliminada', description: `La categoría ${node.name} ha sido eliminada correctamente!`, variant: 'success', duration: 5000 });
      await queryClient.refetchQueries({ queryKey: [queryKeys.categories, businessId] });
      done();
    } catch (error) {
      toast({
        title: 'Error!',
        description: isRoot ? failureDescription('Ocurrió un error al eliminar la categoría.', error) : 'Ocurrió un error al eliminar la categoría. Por favor, intente nuevamente.',
        variant: 'destructive',
        duration: 5000,
      });
    } finally {
      setRunning(false);
    }
  }
  return { run, running };
}
