// "/clientes": the business's clients, searchable, one card each.

import { Plus } from 'lucide-react';
import { useEffect } from 'react';
import { useNavigate } from 'react-router';
import { useAccess } from '@/app/access/use-access';
import { useBuyerSearch } from '@/services/people/use-buyer-search';
import { useBuyers } from '@/services/people/use-buyers';
import { MessageAlert } from '@/ui/alert';
import { Button } from '@/ui/button';
import { cn } from '@/ui/cn';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { SpinnerBox } from '@/ui/feedback';
import { ListPager } from '@/ui/ListPager';
import { SearchByTypeBox } from '@/ui/SearchByTypeBox';
import { ClientCard, clientColumns } from './ClientCard';
import { EmptyFace } from '@/ui/ResultFaces';
import { destinations } from '@/lib/destinations';

const info =
  'Aquí puedes ver todos los clientes que han sido registrados en el sistema. Puedes buscar un cliente en específico utilizando el campo de búsqueda. También puedes agregar deuda inicial a cliente de una manera rápida.';

export function ClientsPage() {
  const navigate = useNavigate();
  const { canModify } = useAccess(destinations.clientes.key);
  const debtAccess = useAccess(destinations.clientesDeudaInicial.key);
  const search = useBuyerSearch();
  const list = useBuyers({ operators: [{ operator: 'order_by', fieldName: 'createdAt', value: 'desc' }, ...search.operators], extraKey: search.extraKey });
  const { reset } = list;
  useEffect(() => reset(), [search.debouncedValue, search.type, reset]);
  const add = canModify && (
    <Button onClick={() => navigate(destinations.clientesAgregar.href())}>
      <Plus className="h-4 w-4" aria-hidden />
      Agregar
    </Button>
  );

  return (
    <div className="mx-auto grid max-w-6xl gap-4 p-6">
      <Breadcrumbs items={[{ name: 'Home', path: '/' }, { name: 'Clientes', path: destinations.clientes.href() }]} />
      <PageHeader title="Clientes" infoTitle="Clientes" infoBody={info} actions={add} />
      <SearchByTypeBox search={search} className="max-w-xl" />
      {list.query.isError ? (
        <MessageAlert message="Ocurrió un error al traer los clientes! Por favor, intente más tarde." />
      ) : list.query.isLoading || search.isSearching ? (
        <SpinnerBox />
      ) : list.items.length === 0 ? (
        <EmptyFace title="No hay clientes" text="Comienza agregando tu primer cliente al sistema" action={canModify && <Button onClick={() => navigate(destinations.clientesAgregar.href())}>Agregar cliente</Button>} />
      ) : (
        <>
          <div className={cn(clientColumns, 'px-4 text-xs font-semibold uppercase tracking-wide text-slate-500')}>
            <span>Nombre</span>
            <span>Tipo</span>
            <span>Dirección</span>
            <span>Deuda Total</span>
            <span>Estado</span>
            <span />
          </div>
          <ul className="grid gap-2">
            {list.items.map((buyer) => (
              <ClientCard key={buyer.id} buyer={buyer} canModify={canModify} canAddDebt={debtAccess.canModify} />
            ))}
          </ul>
          {list.totalPages > 1 && <ListPager pagination={list} />}
        </>
      )}
    </div>
  );
}
