// "/inventario": a shop's inventory is opened from its card ("Buscar por
// local"), or a product's stock is looked up in every shop ("Buscar por producto").

import { useNavigate } from 'react-router';
import { useDebouncedSearch } from '@/lib/hooks/use-debounced-search';
import { useStockSearch } from '@/services/inventory/inventory-reads';
import { MessageAlert } from '@/ui/alert';
import { Button } from '@/ui/button';
import { EmptyState } from '@/ui/empty-state';
import { SpinnerBox } from '@/ui/feedback';
import { Input } from '@/ui/input';
import { Tabs, TabsContent, TabsList, TabsTrigger } from '@/ui/tabs';
import { WarehouseChoice } from '@/ui/warehouses/WarehouseChoice';
import { formatNumber } from '@/lib/format/numbers';
import { destinations } from '@/lib/destinations';

const crumbs = [
  { name: 'Home', path: '/' },
  { name: 'Inventario', path: destinations.inventario.href() },
];

export function InventoryPage() {
  const navigate = useNavigate();
  return (
    <Tabs defaultValue="shop" className="mx-auto w-full max-w-5xl">
      <div className="px-6 pt-6">
        <TabsList>
          <TabsTrigger value="shop">Buscar por local</TabsTrigger>
          <TabsTrigger value="product">Buscar por producto</TabsTrigger>
        </TabsList>
      </div>
      <TabsContent value="shop">
        <WarehouseChoice
          crumbs={crumbs}
          title="Inventario por local"
          subtitle="Seleccione un local para ver su inventario"
          infoTitle="Inventario por local"
          infoBody="Selecciona un local para ver su inventario. Podrás ver el stock disponible, realizar ajustes y gestionar los productos."
          action="Ver Inventario"
          pathOf={(shop) => destinations.inventarioLocal.href({ warehouseId: shop.id })}
          errorText="Ocurrió un error al cargar los locales. Por favor, intente nuevamente más tarde."
          empty={{ title: 'No hay locales disponibles', text: 'Para gestionar tu inventario, primero necesitás agregar un local.', action: <Button onClick={() => navigate(destinations.inventarioLocalesAgregar.href())}>Agregar local</Button> }}
        />
      </TabsContent>
      <TabsContent value="product">
        <ProductStockSearch />
      </TabsContent>
    </Tabs>
  );
}

function ProductStockSearch() {
  const search = useDebouncedSearch();
  const text = search.debouncedValue.trim();
  const products = useStockSearch(text);
  return (
    <div className="mx-auto w-full max-w-5xl p-6">
      <h1 className="text-2xl font-semibold">Inventario por producto</h1>
      <p className="mb-4 text-sm text-slate-500">Selecciona un producto para ver su inventario. Podrás consultar rápidamente qué stock hay disponible y en qué locales.</p>
      <div className="mb-4 max-w-md">
        <Input kind="search" placeholder="Buscar un producto..." aria-label="Buscar un producto" value={search.inputValue} onChange={search.handleInputChange} onClear={() => search.handleInputChange('')} />
      </div>
      {!text ? (
        <EmptyState title="Comienza a buscar un producto para ver su inventario" />
      ) : products.query.isLoading || search.isSearching ? (
        <SpinnerBox />
      ) : products.query.isError ? (
        <MessageAlert message="Ocurrió un error al traer los productos! Por favor, intente más tarde." />
      ) : products.items.length === 0 ? (
        <EmptyState title="No se encontraron productos" />
      ) : (
        <div className="grid gap-3">
          {products.items.map((product) => {
            const variants = product.products_variants.filter((variant) => variant.isActive && variant.rel_inventories.some((inventory) => inventory.isActive));
            return (
              <div key={product.id} data-testid={`stock-search-${product.id}`} className="rounded-lg border border-slate-200 bg-white p-4 dark:border-slate-800 dark:bg-slate-950">
                <p className="mb-2 font-medium">{product.title}</p>
                {(product.products_suppliers ?? []).length === 0 ? (
                  <p className="text-sm text-slate-500">Este producto no tiene proveedores asignados</p>
                ) : product.products_variants.length === 0 ? (
                  <p className="text-sm text-slate-500">Este producto no tiene variantes</p>
                ) : (
                  variants.map((variant) => (
                    <div key={variant.id} className="mb-2">
                      <p className="text-sm font-medium text-slate-600">{variant.combinationString === 'NONE' ? 'Única' : variant.combinationString}</p>
                      <table className="w-full max-w-md text-sm">
                        <thead>
                          <tr className="text-left text-xs text-slate-500">
                            <th className="py-1">Local</th>
                            <th className="py-1">Stock Disponible</th>
                          </tr>
                        </thead>
                        <tbody>
                          {variant.rel_inventories.map((inventory) => (
                            <tr key={inventory.id} className="border-t border-slate-100">
                              <td className="py-1">{inventory.warehouse?.name}</td>
                              <td className="py-1">{formatNumber(inventory.availableStock)}</td>
                            </tr>
                          ))}
                        </tbody>
                      </table>
                    </div>
                  ))
                )}
              </div>
            );
          })}
        </div>
      )}
    </div>
  );
}
