// The sale screens' product search: the name, and the product filters by
// supplier and brand with their chips. The caller reads the variants with
// `filters` and `debouncedValue` of the same `useProductFilters()`.

import { useState } from 'react';
import type { useProductFilters } from '@/services/catalog/product-filters';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { Input } from '@/ui/input';
import { BrandsDialog, SuppliersDialog } from '@/ui/pickers/catalog-pickers';

export type ProductSearch = ReturnType<typeof useProductFilters>;

export function ProductSearchBar({ search, label, placeholder, autoFocus }: { search: ProductSearch; label: string; placeholder: string; autoFocus?: boolean }) {
  const [picker, setPicker] = useState<'suppliers' | 'brands' | null>(null);
  const { suppliers, brands } = search.filters;
  return (
    <div className="grid gap-2">
      <div className="flex flex-wrap items-center gap-2">
        <div className="min-w-[14rem] flex-1">
          <Input kind="search" aria-label={label} placeholder={placeholder} value={search.inputValue} onChange={search.handleInputChange} onClear={search.inputValue ? () => search.handleInputChange('') : undefined} autoFocus={autoFocus} />
        </div>
        <Button type="button" variant="outline" size="sm" onClick={() => setPicker('suppliers')}>
          Proveedores{suppliers.length ? ` (${suppliers.length})` : ''}
        </Button>
        <Button type="button" variant="outline" size="sm" onClick={() => setPicker('brands')}>
          Marcas{brands.length ? ` (${brands.length})` : ''}
        </Button>
      </div>
      {(suppliers.length > 0 || brands.length > 0) && (
        <div className="flex flex-wrap gap-1">
          {suppliers.map((supplier) => (
            <button key={supplier.supplierId} type="button" aria-label={`Quitar ${supplier.name}`} onClick={() => search.removeFilter('suppliers', supplier.supplierId)}>
              <Badge variant="secondary">{supplier.name} ✕</Badge>
            </button>
          ))}
          {brands.map((brand) => (
            <button key={brand.id} type="button" aria-label={`Quitar ${brand.name}`} onClick={() => search.removeFilter('brands', brand.id)}>
              <Badge variant="secondary">{brand.name} ✕</Badge>
            </button>
          ))}
        </div>
      )}
      <SuppliersDialog
        open={picker === 'suppliers'}
        onOpenChange={(next) => !next && setPicker(null)}
        onApply={(selection) => search.updateFilter('suppliers', selection.map(({ item }) => ({ supplierId: item.id, name: item.name })))}
      />
      <BrandsDialog
        open={picker === 'brands'}
        onOpenChange={(next) => !next && setPicker(null)}
        onApply={(selection) => search.updateFilter('brands', selection.map(({ item }) => ({ id: item.id, name: item.name })))}
      />
    </div>
  );
}
