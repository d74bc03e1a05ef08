// The business's own suppliers: searched by name, filtered by state.

import { useEffect, useState } from 'react';
import { useNavigate } from 'react-router';
import { Filter, Truck, X } from 'lucide-react';
import { useDebouncedSearch } from '@/lib/hooks/use-debounced-search';
import { whereBoth } from '@/services/graphql/query-params';
import { useSuppliers } from '@/services/catalog/catalog-lists';
import { MessageAlert } from '@/ui/alert';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { Accordion } from '@/ui/cards';
import { DropdownMenu, DropdownMenuContent, DropdownMenuItem, DropdownMenuLabel, DropdownMenuTrigger } from '@/ui/dropdown-menu';
import { EmptyState } from '@/ui/empty-state';
import { SpinnerBox } from '@/ui/feedback';
import { Input } from '@/ui/input';
import { ListPager } from '@/ui/ListPager';
import { SupplierCard, supplierColumns } from './SupplierCard';
import { destinations } from '@/lib/destinations';

type StateFilter = 'active' | 'inactive' | null;

const emptyTexts: Record<'active' | 'inactive' | 'all', [string, string]> = {
  active: ['No hay proveedores activos', 'Comienza agregando tu primer proveedor'],
  inactive: ['No hay proveedores inactivos', 'No hay proveedores inactivos en el sistema'],
  all: ['No hay proveedores', 'Comienza agregando tu primer proveedor'],
};

export function SuppliersTab({ canModify }: { canModify: boolean }) {
  const navigate = useNavigate();
  const search = useDebouncedSearch();
  const text = search.debouncedValue.trim();
  const [state, setState] = useState<StateFilter>('active');
  const list = useSuppliers({
    operators: [
      ...whereBoth('isBigSupplier', '_eq', '$isBigSupplier', false, 'Boolean'),
      ...(state ? whereBoth('deleted', '_eq', '$deleted', state === 'inactive', 'Boolean') : []),
      ...(text ? whereBoth('name', '_ilike', '$name', `%${text}%`, 'String') : []),
      { operator: 'order_by', fieldName: 'createdAt', value: 'asc' },
    ],
    extraKey: ['own-suppliers', state ?? 'all', text],
  });
  const { jump } = list;
  useEffect(() => jump(1), [text, state, jump]);
  const [emptyTitle, emptyText] = emptyTexts[state ?? 'all'];

  return (
    <div className="grid gap-4">
      <div className="flex flex-wrap items-center gap-3">
        <div className="w-80">
          <Input kind="search" placeholder="Buscar un proveedor..." value={search.inputValue} onChange={search.handleInputChange} onClear={() => search.handleInputChange('')} />
        </div>
        <DropdownMenu>
          <DropdownMenuTrigger asChild>
            <Button variant="outline">
              <Filter className="h-4 w-4" /> Filtros
            </Button>
          </DropdownMenuTrigger>
          <DropdownMenuContent align="start">
            <DropdownMenuLabel>Filtrar por:</DropdownMenuLabel>
            <DropdownMenuItem onSelect={() => setState('active')}>Activos{state === 'active' && ' ✓'}</DropdownMenuItem>
            <DropdownMenuItem onSelect={() => setState('inactive')}>Inactivos{state === 'inactive' && ' ✓'}</DropdownMenuItem>
          </DropdownMenuContent>
        </DropdownMenu>
        {state && (
          <>
            <Badge variant="outline" className="gap-1">
              {state === 'active' ? 'Sólo activos' : 'Sólo inactivos'}
              <button type="button" aria-label="Quitar filtro" onClick={() => setState(null)}>
                <X className="h-3 w-3" />
              </button>
            </Badge>
            <Button variant="link" size="sm" onClick={() => setState(null)}>
              Limpiar filtros
            </Button>
          </>
        )}
      </div>
      {list.query.isLoading || search.isSearching ? (
        <SpinnerBox />
      ) : list.query.isError ? (
        <MessageAlert message="Ocurrió un error al traer los proveedores! Por favor, intente más tarde." />
      ) : list.items.length === 0 ? (
        <EmptyState
          icon={<Truck className="h-10 w-10" aria-hidden />}
          title={emptyTitle}
          text={emptyText}
          action={canModify && state !== 'inactive' && <Button onClick={() => navigate(destinations.proveedoresAgregar.href())}>Agregar proveedor</Button>}
        />
      ) : (
        <div className="rounded-lg border border-slate-200 bg-white edge-raised dark:border-slate-800 dark:bg-slate-950">
          <div className={`${supplierColumns} border-b border-slate-200 px-4 py-2 pr-11 text-xs font-semibold uppercase text-slate-500`}>
            <span>Nombre</span>
            <span>Email</span>
            <span>Teléfono</span>
            <span>CUIT</span>
            <span>Estado</span>
          </div>
          <Accordion type="single" collapsible>
            {list.items.map((supplier) => (
              <SupplierCard key={supplier.id} supplier={supplier} canModify={canModify} />
            ))}
          </Accordion>
        </div>
      )}
      <ListPager pagination={list} />
    </div>
  );
}
