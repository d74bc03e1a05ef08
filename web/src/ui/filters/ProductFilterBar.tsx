// The product lists' filter bar over `useProductFilters`: the search box, the
// "Filtros" menu (suppliers and brands through their dialogs, active or
// inactive only) and one removable chip per filter.

import { Check, Filter } from 'lucide-react';
import type { useProductFilters } from '@/services/catalog/product-filters';
import { Button } from '../button';
import { DropdownMenu, DropdownMenuContent, DropdownMenuItem, DropdownMenuLabel, DropdownMenuSeparator, DropdownMenuTrigger } from '../dropdown-menu';
import { Input } from '../input';
import { BrandsDialog, SuppliersDialog } from '../pickers/catalog-pickers';
import { FilterChips, type FilterChip } from './FilterDrawer';

export type ProductFilterState = ReturnType<typeof useProductFilters>;

export function productFilterChips(filters: ProductFilterState['filters']): FilterChip[] {
  return [
    ...(filters.id ? [{ key: 'id', label: `ID: ${filters.id}` }] : []),
    ...(filters.isActive ? [{ key: 'isActive', label: 'Sólo activos' }] : []),
    ...(filters.isNotActive ? [{ key: 'isNotActive', label: 'Sólo inactivos' }] : []),
    ...filters.suppliers.map((supplier) => ({ key: `supplier:${supplier.supplierId}`, label: `Proveedor: ${supplier.name}` })),
    ...filters.brands.map((brand) => ({ key: `brand:${brand.id}`, label: `Marca: ${brand.name}` })),
  ];
}

export function ProductFilterBar({ state, placeholder = 'Buscar un producto...' }: { state: ProductFilterState; placeholder?: string }) {
  const { filters } = state;
  const removeChip = (key: string) => {
    if (key.startsWith('supplier:')) return state.removeFilter('suppliers', key.slice('supplier:'.length));
    if (key.startsWith('brand:')) return state.removeFilter('brands', key.slice('brand:'.length));
    state.removeFilter(key as 'id' | 'isActive' | 'isNotActive');
  };
  const only = (active: boolean) => {
    const already = active ? filters.isActive : filters.isNotActive;
    state.updateFilter('isActive', active && !already ? true : null);
    state.updateFilter('isNotActive', !active && !already ? true : null);
  };
  return (
    <div className="grid gap-2">
      <div className="flex flex-wrap items-center gap-2">
        <div className="min-w-[14rem] flex-1">
          <Input
            kind="search"
            aria-label={placeholder}
            placeholder={placeholder}
            value={state.inputValue}
            onChange={state.handleInputChange}
            onClear={state.inputValue ? () => state.handleInputChange('') : undefined}
          />
        </div>
        <DropdownMenu>
          <DropdownMenuTrigger asChild>
            <Button variant="outline">
              <Filter className="h-4 w-4" aria-hidden />
              Filtros
            </Button>
          </DropdownMenuTrigger>
          <DropdownMenuContent>
            <DropdownMenuLabel>Filtrar por:</DropdownMenuLabel>
            <DropdownMenuItem onSelect={() => state.toggleDialog('suppliers')}>Proveedores</DropdownMenuItem>
            <DropdownMenuItem onSelect={() => state.toggleDialog('brands')}>Marcas</DropdownMenuItem>
            <DropdownMenuSeparator />
            <DropdownMenuItem onSelect={() => only(true)}>
              <Check className={filters.isActive ? 'h-4 w-4' : 'h-4 w-4 opacity-0'} aria-hidden />
              Activos
            </DropdownMenuItem>
            <DropdownMenuItem onSelect={() => only(false)}>
              <Check className={filters.isNotActive ? 'h-4 w-4' : 'h-4 w-4 opacity-0'} aria-hidden />
              Inactivos
            </DropdownMenuItem>
          </DropdownMenuContent>
        </DropdownMenu>
      </div>
      <FilterChips chips={productFilterChips(filters)} onRemove={removeChip} onClear={state.resetFilters} />
      <SuppliersDialog
        open={state.dialogs.suppliers}
        onOpenChange={(open) => !open && state.toggleDialog('suppliers')}
        held={[]}
        onApply={(selection) => state.updateFilter('suppliers', selection.map(({ item }) => ({ supplierId: item.id, name: item.name })))}
      />
      <BrandsDialog
        open={state.dialogs.brands}
        onOpenChange={(open) => !open && state.toggleDialog('brands')}
        onApply={(selection) => state.updateFilter('brands', selection.map(({ item }) => ({ id: item.id, name: item.name })))}
      />
    </div>
  );
}
