// "/proveedores/marcas": the business's brands, searched and paged.

import { useEffect, useState } from 'react';
import { useNavigate } from 'react-router';
import { useQueryClient } from '@tanstack/react-query';
import { ImageIcon, Pencil, Plus, Tag, Trash2 } from 'lucide-react';
import { useAccess } from '@/app/access/use-access';
import { failureDescription } from '@/lib/errors/error-text';
import { upperFirst } from '@/lib/format/text';
import { useDebouncedSearch } from '@/lib/hooks/use-debounced-search';
import { queryKeys } from '@/lib/query-keys';
import { removeBrand } from '@/services/catalog/brand-writes';
import { useBrands, type Brand } from '@/services/catalog/catalog-lists';
import { whereBoth } from '@/services/graphql/query-params';
import { useBusinessId } from '@/services/session/auth-store';
import { MessageAlert } from '@/ui/alert';
import { Button } from '@/ui/button';
import { Accordion, AccordionContent, AccordionItem, AccordionTrigger } from '@/ui/cards';
import { ConfirmDialog } from '@/ui/confirm-dialog';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { EmptyState } from '@/ui/empty-state';
import { SpinnerBox } from '@/ui/feedback';
import { imageSource } from '@/lib/files/image-source';
import { Input } from '@/ui/input';
import { ListPager } from '@/ui/ListPager';
import { toast } from '@/lib/toast/toast-queue';
import { useBrandStore } from '../logic/brand-store';
import { brandCrumbs } from './crumbs';
import { destinations } from '@/lib/destinations';

const listPath = destinations.proveedoresMarcas.href();

export function BrandsPage() {
  const navigate = useNavigate();
  const { canModify, canDelete } = useAccess(listPath);
  const search = useDebouncedSearch();
  const text = search.debouncedValue.trim();
  const list = useBrands({
    operators: [...whereBoth('deleted', '_eq', '$deleted', false, 'Boolean'), ...(text ? whereBoth('name', '_ilike', '$name', `%${text}%`, 'String') : []), { operator: 'order_by', fieldName: 'name', value: 'asc' }],
    extraKey: ['brand-list', text],
  });
  const { jump } = list;
  useEffect(() => jump(1), [text, jump]);
  const [removing, setRemoving] = useState<Brand | null>(null);
  const remove = useRemoveBrand(() => setRemoving(null));

  return (
    <div className="p-6">
      <Breadcrumbs items={brandCrumbs()} />
      <PageHeader
        title="Marcas"
        actions={
          canModify && (
            <Button onClick={() => navigate(`${listPath}/agregar`)}>
              <Plus className="h-4 w-4" /> Agregar
            </Button>
          )
        }
      />
      <div className="mb-4 w-80">
        <Input kind="search" placeholder="Buscar marcas..." value={search.inputValue} onChange={search.handleInputChange} onClear={() => search.handleInputChange('')} />
      </div>
      {list.query.isLoading || search.isSearching ? (
        <SpinnerBox />
      ) : list.query.isError ? (
        <MessageAlert message="Ocurrió un error al traer los marcas! Por favor, intente más tarde." />
      ) : list.items.length === 0 ? (
        <EmptyState icon={<Tag className="h-10 w-10" aria-hidden />} title="No hay marcas" text="Comienza agregando tu primera marca" action={canModify && <Button onClick={() => navigate(`${listPath}/agregar`)}>Agregar marca</Button>} />
      ) : (
        <div className="rounded-lg border border-slate-200 bg-white edge-raised dark:border-slate-800 dark:bg-slate-950">
          <Accordion type="single" collapsible>
            {list.items.map((brand) => (
              <BrandCard key={brand.id} brand={brand} canModify={canModify} canDelete={canDelete} onRemove={() => setRemoving(brand)} />
            ))}
          </Accordion>
        </div>
      )}
      <ListPager pagination={list} className="mt-4" />
      {removing && (
        <ConfirmDialog
          open
          onOpenChange={(open) => !open && !remove.running && setRemoving(null)}
          title={`Eliminar marca ${removing.name}`}
          description={removing.deleted ? '' : `¿Está seguro de que desea eliminar la marca ${removing.name}?`}
          confirmText="Elminar"
          confirmVariant="destructive"
          loading={remove.running}
          onConfirm={() => remove.run(removing)}
        />
      )}
    </div>
  );
}

function BrandCard({ brand, canModify, canDelete, onRemove }: { brand: Brand; canModify: boolean; canDelete: boolean; onRemove: () => void }) {
  const navigate = useNavigate();
  const setEntity = useBrandStore((state) => state.setEntity);
  const open = () => {
    setEntity(brand);
    navigate(`${listPath}/editar/${encodeURIComponent(brand.id)}`);
  };
  return (
    <AccordionItem value={brand.id} className="px-4" data-testid={`brand-${brand.id}`}>
      <AccordionTrigger>
        <span className="flex items-center gap-3">
          <span className="flex h-10 w-10 items-center justify-center overflow-hidden rounded-full bg-slate-100 text-slate-400">
            {brand.imgUrl ? <img src={imageSource(brand.imgUrl)} alt="" className="h-full w-full object-cover" /> : <ImageIcon className="h-4 w-4" aria-hidden />}
          </span>
          <span className="font-medium">{upperFirst(brand.name)}</span>
        </span>
      </AccordionTrigger>
      <AccordionContent className="flex flex-wrap justify-end gap-2">
        {brand.mdId && (
          <Button size="sm" variant="ghost" onClick={open}>
            Ver más productos
          </Button>
        )}
        {canModify && (
          <Button size="sm" variant="outline" onClick={open}>
            <Pencil className="h-4 w-4" /> Editar
          </Button>
        )}
        {/* A deletion, as on the other catalogue screens, is the delete right's. */}
        {canDelete && (
          <Button size="sm" variant={brand.deleted ? 'success' : 'destructive'} onClick={onRemove}>
            <Trash2 className="h-4 w-4" /> {brand.deleted ? 'Habilitar' : 'Eliminar'}
          </Button>
        )}
      </AccordionContent>
    </AccordionItem>
  );
}

function useRemoveBrand(done: () => void) {
  const queryClient = useQueryClient();
  const businessId = useBusinessId();
  const [running, setRunning] = useState(false);
  async function run(brand: Brand) {
    if (running) return;
    setRunning(true);
    try {
      await removeBrand(brand.id);
      toast({ title: 'Marca eliminada', description: `La marca ${brand.name} fue eliminada correctamente.`, variant: 'success', duration: 3000 });
      await queryClient.refetchQueries({ queryKey: [queryKeys.brands, businessId] });
      done();
    } catch (error) {
      toast({ title: 'Error!', description: failureDescription(`Ocurrió un error al eliminar la marca ${brand.name}.`, error), variant: 'destructive', duration: 5000 });
    } finally {
      setRunning(false);
    }
  }
  return { run, running };
}
