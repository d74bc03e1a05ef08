// "/inventario/stocks-minimos": the shop choice; ".../local/:warehouseId":
// each stocked inventory against its minimum, and a supplier's ticked rows
// turned into a new purchase request.

import { Fragment, useState } from 'react';
import { useNavigate, useParams } from 'react-router';
import { ChevronDown } from 'lucide-react';
import { WarehouseAccessGuard } from '@/app/access/WarehouseAccessGuard';
import { allSuppliers, minStockRows, stockOrderFrom, type DifferenceTone } from '@/domain/inventory/min-stock';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { newStockOrderStore } from '@/services/purchasing/new-stock-order';
import { useSuppliers } from '@/services/catalog/catalog-lists';
import { useWarehouseById } from '@/services/catalog/warehouses';
import { whereBoth } from '@/services/graphql/query-params';
import { useFetchInventoriesWithPrices, useMinStockInventories } from '@/services/inventory/min-stock-reads';
import { Alert, AlertDescription, MessageAlert } from '@/ui/alert';
import { Badge, type BadgeVariant } from '@/ui/badge';
import { LoadingButton } from '@/ui/button';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { EmptyState } from '@/ui/empty-state';
import { SpinnerBox } from '@/ui/feedback';
import { Checkbox, SelectField } from '@/ui/fields';
import { toast } from '@/lib/toast/toast-queue';
import { WarehouseChoice } from '@/ui/warehouses/WarehouseChoice';
import { formatNumber } from '@/lib/format/numbers';
import { failureSentence } from '@/lib/errors/error-text';
import { destinations } from '@/lib/destinations';

const crumbs = [
  { name: 'Home', path: '/' },
  { name: 'Inventario', path: destinations.inventario.href() },
  { name: 'Stocks mínimos', path: destinations.inventarioStocksMinimos.href() },
];

export function MinStockShopChoice() {
  return (
    <WarehouseChoice
      crumbs={crumbs}
      title="Stocks mínimos por local"
      subtitle="Seleccione un local para consultar los stocks mínimos de los productos"
      action="Ver Inventario"
      pathOf={(shop) => destinations.inventarioStocksMinimosLocal.href({ warehouseId: shop.id })}
      errorText="Ocurrió un error al cargar los locales. Por favor, intente nuevamente más tarde."
      empty={{ title: 'No hay locales disponibles', text: 'Para gestionar tu inventario, primero necesitás agregar un local.' }}
    />
  );
}

const toneBadge: Record<DifferenceTone, BadgeVariant> = { red: 'destructive', amber: 'warning', blue: 'info', plain: 'outline' };

export function ShopMinStockPage() {
  const { warehouseId = '' } = useParams();
  const shop = useWarehouseById(warehouseId);
  const name = shop.warehouse?.name ?? '';
  const shopCrumbs = [...crumbs, { name, path: destinations.inventarioStocksMinimosLocal.href({ warehouseId }) }];
  return (
    <WarehouseAccessGuard warehouseId={warehouseId} breadcrumbs={<div className="px-6 pt-6"><Breadcrumbs items={shopCrumbs} /></div>}>
      <div className="mx-auto w-full max-w-5xl p-6">
        <Breadcrumbs items={shopCrumbs} />
        <PageHeader title="Stocks mínimos" subtitle={`(del local ${name})`} />
        <MinStockTable warehouseId={warehouseId} shopName={name} />
      </div>
    </WarehouseAccessGuard>
  );
}

function MinStockTable({ warehouseId, shopName }: { warehouseId: string; shopName: string }) {
  const navigate = useNavigate();
  const [supplierId, setSupplierId] = useState(allSuppliers);
  const [ticked, setTicked] = useState<Set<string>>(new Set());
  const [open, setOpen] = useState<string | null>(null);
  const [creating, setCreating] = useState(false);
  const suppliers = useSuppliers({ operators: whereBoth('deleted', '_eq', '$deleted', false, 'Boolean'), hasPagination: false, extraKey: ['min-stock'] });
  const read = useMinStockInventories(warehouseId, supplierId);
  const fetchPriced = useFetchInventoriesWithPrices();
  const rows = minStockRows(read.data ?? [], supplierId);
  const everySupplier = supplierId === allSuppliers;

  const create = useSingleFlight(async () => {
    const supplier = suppliers.items.find((entry) => entry.id === supplierId);
    if (!supplier || ticked.size === 0) return;
    setCreating(true);
    try {
      const priced = await fetchPriced([...ticked], supplierId);
      newStockOrderStore.getState().setStockOrder(stockOrderFrom({ id: supplier.id, name: supplier.name }, { id: warehouseId, name: shopName }, priced, new Date()));
      setTicked(new Set());
      navigate(destinations.comprasSolicitudCompraCrear.href());
    } catch (error) {
      toast({ title: 'Error', description: failureSentence('Ocurrió un error al traer los productos! Por favor, intente más tarde.', error), variant: 'destructive', duration: 5000 });
    } finally {
      setCreating(false);
    }
  });

  return (
    <div className="grid gap-3">
      <div className="flex flex-wrap items-end justify-between gap-3">
        <div className="w-72">
          <SelectField
            id="min-stock-supplier"
            label="Seleccionar proveedor"
            options={[{ value: allSuppliers, label: 'Todos los proveedores' }, ...suppliers.items.map((supplier) => ({ value: supplier.id, label: supplier.name }))]}
            value={supplierId}
            onChange={(value) => {
              setSupplierId(value);
              setTicked(new Set());
            }}
          />
        </div>
        <LoadingButton loading={creating} disabled={creating || everySupplier || ticked.size === 0} onClick={() => void create()}>
          Crear solicitud de compra
        </LoadingButton>
      </div>
      <Alert variant="info">
        <AlertDescription>Para crear una solicitud de compra, seleccione un proveedor y luego seleccione los productos que desea solicitar.</AlertDescription>
      </Alert>
      {read.isPending ? (
        <SpinnerBox />
      ) : read.isError ? (
        <MessageAlert message="Ocurrió un error al traer los productos! Por favor, intente más tarde." />
      ) : rows.length === 0 ? (
        <EmptyState title="No hay productos con stock" />
      ) : (
        <table className="w-full rounded-lg border border-slate-200 bg-white text-sm dark:border-slate-800 dark:bg-slate-950">
          <thead>
            <tr className="text-left text-xs uppercase text-slate-500">
              <th className="px-3 py-2" />
              <th className="px-3 py-2">Producto</th>
              <th className="px-3 py-2">Variante</th>
              <th className="px-3 py-2 text-right">Stock</th>
              <th className="px-3 py-2 text-right">Stock mínimo</th>
              <th className="px-3 py-2 text-right">Diferencia</th>
              <th className="px-3 py-2" />
            </tr>
          </thead>
          <tbody>
            {rows.map(({ inventory, difference, tone }) => (
              <Fragment key={inventory.id}>
                <tr className="border-t border-slate-100 dark:border-slate-800" data-testid={`min-stock-${inventory.id}`}>
                  <td className="px-3 py-2">
                    <Checkbox
                      aria-label={`Seleccionar ${inventory.rel_product?.title ?? ''}`}
                      disabled={everySupplier}
                      checked={ticked.has(inventory.id)}
                      onCheckedChange={(value) =>
                        setTicked((current) => {
                          const next = new Set(current);
                          if (value === true) next.add(inventory.id);
                          else next.delete(inventory.id);
                          return next;
                        })
                      }
                    />
                  </td>
                  <td className="px-3 py-2 font-medium">{inventory.rel_product?.title}</td>
                  <td className="px-3 py-2">{!inventory.combinationString || inventory.combinationString === 'NONE' ? 'Única' : inventory.combinationString}</td>
                  <td className="px-3 py-2 text-right">{formatNumber(inventory.availableStock)}</td>
                  <td className="px-3 py-2 text-right">{formatNumber(inventory.minStockValue)}</td>
                  <td className="px-3 py-2 text-right">
                    <Badge variant={toneBadge[tone]} data-tone={tone}>
                      {formatNumber(difference)}
                    </Badge>
                  </td>
                  <td className="px-3 py-2">
                    <button type="button" aria-label="Ver proveedores" aria-expanded={open === inventory.id} onClick={() => setOpen(open === inventory.id ? null : inventory.id)}>
                      <ChevronDown className={`h-4 w-4 ${open === inventory.id ? 'rotate-180' : ''}`} />
                    </button>
                  </td>
                </tr>
                {open === inventory.id && (
                  <tr className="bg-slate-50 dark:bg-slate-900">
                    <td />
                    <td colSpan={6} className="px-3 py-2">
                      <table className="text-xs">
                        <thead>
                          <tr className="text-left text-slate-500">
                            <th className="pr-6">Proveedor</th>
                            <th>Stock Disponible</th>
                          </tr>
                        </thead>
                        <tbody>
                          {(inventory.inventory_suppliers ?? []).map((entry) => (
                            <tr key={entry.id}>
                              <td className="pr-6">{entry.name}</td>
                              <td>{entry.availableStock}</td>
                            </tr>
                          ))}
                        </tbody>
                      </table>
                    </td>
                  </tr>
                )}
              </Fragment>
            ))}
          </tbody>
        </table>
      )}
    </div>
  );
}
