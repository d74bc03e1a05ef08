// "/usuarios": the employees of the business, searchable by name, each card
// opening its data, hours, shops and permissions.

import { Plus } from 'lucide-react';
import { Link } from 'react-router';
import { useAccess } from '@/app/access/use-access';
import { useDebouncedSearch } from '@/lib/hooks/use-debounced-search';
import { useWarehouses } from '@/services/catalog/catalog-lists';
import { useBusinessId } from '@/services/session/auth-store';
import { MessageAlert } from '@/ui/alert';
import { Button } from '@/ui/button';
import { Accordion } from '@/ui/cards';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { Skeleton } from '@/ui/feedback';
import { Input } from '@/ui/input';
import { ListPager } from '@/ui/ListPager';
import { storedPathsOf, useBusinessUsers, useEmployees } from '../hooks/use-employees';
import { UserCard } from './UserCard';
import { destinations } from '@/lib/destinations';

const crumbs = [
  { name: 'Home', path: '/' },
  { name: 'Usuarios', path: destinations.usuarios.href() },
];

function AddButton({ children = 'Agregar' }: { children?: string }) {
  return (
    <Button asChild>
      <Link to={destinations.usuariosAgregar.href()}>
        <Plus className="h-4 w-4" aria-hidden />
        {children}
      </Link>
    </Button>
  );
}

function EmptyState({ search, canModify }: { search: string; canModify: boolean }) {
  return (
    <div className="grid justify-items-center gap-2 rounded-lg border border-dashed border-slate-300 p-10 text-center dark:border-slate-700">
      {search ? (
        <>
          <p className="font-semibold text-slate-800 dark:text-slate-200">No se encontraron usuarios</p>
          <p className="text-sm text-slate-500">No encontramos usuarios que coincidan con "{search}". Intenta con otro término de búsqueda.</p>
        </>
      ) : (
        <>
          <p className="font-semibold text-slate-800 dark:text-slate-200">No hay usuarios registrados</p>
          <p className="max-w-md text-sm text-slate-500">Comienza agregando el primer usuario de tu sistema. Los usuarios podrán acceder a la aplicación con sus credenciales.</p>
          {canModify && <AddButton>Agregar primer usuario</AddButton>}
        </>
      )}
    </div>
  );
}

export function UsersPage() {
  const { canModify } = useAccess(destinations.usuarios.key);
  const businessId = useBusinessId();
  const search = useDebouncedSearch();
  const term = search.debouncedValue.trim();
  const employees = useEmployees(term);
  const users = useBusinessUsers();
  const shops = useWarehouses({ hasPagination: false, extraKey: ['users-page'] });
  const loading = employees.query.isLoading || users.query.isLoading;

  return (
    <div className="mx-auto max-w-5xl">
      <Breadcrumbs items={crumbs} />
      <PageHeader
        title="Usuarios"
        infoTitle="Usuarios"
        infoBody="Aquí puedes ver todos los usuarios que han sido registrados en el sistema. Puedes buscar un usuario en específico utilizando el campo de búsqueda."
        actions={canModify && <AddButton />}
      />
      <div className="mb-4 max-w-md">
        <Input kind="search" aria-label="Buscar un usuario" placeholder="Buscar un usuario..." value={search.inputValue} onChange={search.handleInputChange} onClear={() => search.handleInputChange('')} />
      </div>
      {employees.query.isError || users.query.isError ? (
        <MessageAlert message="Ocurrió un error al traer los usuarios! Por favor, intente más tarde." />
      ) : loading ? (
        <div className="grid gap-3" aria-busy>
          {[0, 1, 2].map((row) => (
            <Skeleton key={row} className="h-16 w-full" />
          ))}
        </div>
      ) : employees.items.length === 0 ? (
        <EmptyState search={term} canModify={canModify} />
      ) : (
        <>
          <Accordion type="multiple" className="grid gap-3">
            {employees.items.map((employee) => (
              <UserCard key={employee.id} employee={employee} storedPaths={storedPathsOf(users.items, employee.userId, businessId)} shops={shops.items} canModify={canModify} />
            ))}
          </Accordion>
          {!term && <ListPager pagination={employees} className="mt-4" />}
        </>
      )}
    </div>
  );
}
