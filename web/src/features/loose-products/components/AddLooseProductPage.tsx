// "/inventario/sueltos/:warehouseId/agregar": the shop's stocked variants,
// each supplier entry with "Crear suelto" unless a rule holds it back.

import { useState } from 'react';
import { useNavigate, useParams } from 'react-router';
import { useQueryClient } from '@tanstack/react-query';
import { WarehouseAccessGuard } from '@/app/access/WarehouseAccessGuard';
import { looseDimensions } from '@/domain/inventory/loose-pricing';
import { queryKeys } from '@/lib/query-keys';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { useBusiness } from '@/services/catalog/catalog-lists';
import { useDimensions } from '@/services/catalog/product-attributes';
import { useProductFilters } from '@/services/catalog/product-filters';
import { useWarehouseById } from '@/services/catalog/warehouses';
import { useCuttableProducts, useLooseProducts, type CuttableProduct, type CuttableVariant } from '@/services/inventory/loose-reads';
import { createLooseProduct } from '@/services/inventory/loose-writes';
import type { InventoryRecord } from '@/services/inventory/inventory-reads';
import { useBusinessId } from '@/services/session/auth-store';
import { PickerReadFailure } from '@/ui/alert';
import { Button } from '@/ui/button';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { EmptyState } from '@/ui/empty-state';
import { SpinnerBox } from '@/ui/feedback';
import { SelectField } from '@/ui/fields';
import { ProductFilterBar } from '@/ui/filters/ProductFilterBar';
import { ListPager } from '@/ui/ListPager';
import { toast } from '@/lib/toast/toast-queue';
import { formatNumber } from '@/lib/format/numbers';
import { createLooseBody } from '../logic/loose-form';
import { looseCrumbs } from './loose-crumbs';
import { LooseProductDialog } from './LooseProductDialog';
import { failureSentence } from '@/lib/errors/error-text';
import { destinations } from '@/lib/destinations';

type Entry = InventoryRecord['inventory_suppliers'][number];
type Choice = { product: CuttableProduct; variant: CuttableVariant; inventory: InventoryRecord; entry: Entry };

export function AddLooseProductPage() {
  const { warehouseId = '' } = useParams();
  const shop = useWarehouseById(warehouseId);
  const name = shop.warehouse?.name ?? '';
  const crumbs = looseCrumbs(warehouseId, name, { name: 'Agregar producto suelto', path: destinations.inventarioSueltosAgregar.href({ warehouseId }) });
  return (
    <WarehouseAccessGuard warehouseId={warehouseId} breadcrumbs={<div className="px-6 pt-6"><Breadcrumbs items={crumbs} /></div>}>
      <div className="p-6">
        <Breadcrumbs items={crumbs} />
        <PageHeader title="Agregar producto suelto" subtitle={`(para el local ${name})`} />
        <CuttableList warehouseId={warehouseId} />
      </div>
    </WarehouseAccessGuard>
  );
}

function CuttableList({ warehouseId }: { warehouseId: string }) {
  const filters = useProductFilters();
  const search = filters.debouncedValue.trim();
  const products = useCuttableProducts({ warehouseId, filterOperators: filters.generateQueries(), filterKey: filters.generateFilterArray(), search });
  const loose = useLooseProducts();
  const [choice, setChoice] = useState<Choice | null>(null);
  const taken = (inventoryId: string, supplierId: string) => (loose.data ?? []).some((row) => row.inventoryId === inventoryId && row.supplierId === supplierId);

  return (
    <div className="grid gap-3">
      <ProductFilterBar state={filters} />
      {products.query.isLoading || filters.isSearching ? (
        <SpinnerBox />
      ) : products.query.isError ? (
        <PickerReadFailure read={products.query} sentence="Error al cargar los productos. Intente nuevamente más tarde." />
      ) : products.items.length === 0 ? (
        <EmptyState title="No hay productos" text="Este local no tiene productos con inventario." />
      ) : (
        products.items.map((product) => (
          <div key={product.id} className="rounded-lg border border-slate-200 bg-white p-4 dark:border-slate-800 dark:bg-slate-950" data-testid={`cuttable-${product.id}`}>
            <p className="mb-2 font-medium">{product.title}</p>
            {(product.products_suppliers ?? []).length === 0 ? (
              <p className="text-sm text-slate-500">Este producto no tiene proveedores asignados, es por eso que se encuentra Inactivo. Por favor, asigna proveedores para activar el producto.</p>
            ) : product.products_variants.length === 0 ? (
              <p className="text-sm text-slate-500">Este producto no tiene variantes</p>
            ) : (
              product.products_variants.map((variant) => {
                const inventory = variant.rel_inventories.find((row) => row.isActive !== false);
                return (
                  <div key={variant.id} className="mb-2 grid gap-1" data-testid={`cuttable-variant-${variant.id}`}>
                    <p className="text-sm font-medium text-slate-600">Proveedores de la variante {variant.combinationString === 'NONE' ? 'Única' : variant.combinationString}</p>
                    {!inventory ? (
                      <p className="text-sm text-slate-500">Esta variante no tiene proveedores asignados, es por eso que se encuentra Inactivo. Por favor, asigna proveedores para activar la variante.</p>
                    ) : (
                      inventory.inventory_suppliers.map((entry) => {
                        const price = variant.rel_prices.find((row) => row.supplierId === entry.supplierId);
                        const held =
                          entry.isActive === false ? 'Este proveedor se encuentra Inactivo'
                          : !price || !price.isActive ? 'Este proveedor no tiene precio asignado'
                          : taken(inventory.id, entry.supplierId) ? 'Este proveedor ya tiene un producto suelto creado'
                          : entry.availableStock <= 0 ? 'Este proveedor no tiene stock'
                          : undefined;
                        return (
                          <div key={entry.id} className="flex flex-wrap items-center justify-between gap-2 rounded-md bg-slate-50 px-3 py-2 text-sm dark:bg-slate-800">
                            <span>
                              {entry.name} <span className="text-slate-500">(stock: {formatNumber(entry.availableStock)})</span>
                            </span>
                            <span className="flex items-center gap-2">
                              {held && <span className="text-xs text-slate-500">{held}</span>}
                              <Button size="sm" disabled={Boolean(held)} onClick={() => setChoice({ product, variant, inventory, entry })}>
                                Crear suelto
                              </Button>
                            </span>
                          </div>
                        );
                      })
                    )}
                  </div>
                );
              })
            )}
          </div>
        ))
      )}
      <ListPager pagination={products} className="mt-2" />
      {choice && <CreateLooseDialog key={`${choice.inventory.id}-${choice.entry.supplierId}`} choice={choice} warehouseId={warehouseId} onClose={() => setChoice(null)} isTaken={taken} />}
    </div>
  );
}

function CreateLooseDialog({ choice, warehouseId, onClose, isTaken }: { choice: Choice; warehouseId: string; onClose: () => void; isTaken: (inventoryId: string, supplierId: string) => boolean }) {
  const navigate = useNavigate();
  const queryClient = useQueryClient();
  const businessId = useBusinessId() ?? '';
  const business = useBusiness();
  const allowOverselling = Boolean(business.items[0]?.business_configs?.[0]?.allowOverselling);
  const dimensions = useDimensions();
  const candidates = looseDimensions(choice.product.product_attributes ?? [], choice.variant.combinationString, dimensions.items);
  const [picked, setPicked] = useState(0);
  const [saving, setSaving] = useState(false);
  const dimension = candidates[picked]?.dimension;
  const unitNames = (dimension?.dimension_options ?? []).map((option) => option.name);
  const price = choice.variant.rel_prices.find((row) => row.supplierId === choice.entry.supplierId && row.isActive);
  const refusal = !price || !price.basePrice
    ? 'El producto no tiene un precio. Por favor, agregue un precio al producto para poder agregarlo como suelto.'
    : !allowOverselling && choice.entry.availableStock <= 0
      ? 'Este proveedor no tiene stock.'
      : dimensions.query.isError
        ? 'Hubo un error al cargar las dimensiones. Por favor, intente nuevamente.'
        : undefined;

  const save = useSingleFlight(async (body: ReturnType<typeof createLooseBody>) => {
    if (isTaken(choice.inventory.id, choice.entry.supplierId)) {
      toast({ title: 'Atención', description: 'Ya existe este producto suelto.', variant: 'warning', duration: 5000 });
      return;
    }
    setSaving(true);
    try {
      await createLooseProduct(body);
      await queryClient.invalidateQueries({ queryKey: [queryKeys.sueltos] });
      toast({ title: 'Producto suelto agregado', description: 'El producto suelto se agregó correctamente.', variant: 'success', duration: 4000 });
      onClose();
      // Back to the shop's list, the screen "Agregar" came from (also after a reload).
      navigate(destinations.inventarioSueltosByWarehouseId.href({ warehouseId }));
    } catch (error) {
      toast({ title: 'Error al agregar producto suelto', description: failureSentence('Hubo un error al agregar el producto suelto. Por favor, intente nuevamente.', error), variant: 'destructive', duration: 5000 });
    } finally {
      setSaving(false);
    }
  });

  if (dimensions.query.isLoading) return null;
  return (
    <LooseProductDialog
      key={dimension?.id ?? 'none'}
      open
      onOpenChange={(open) => !open && onClose()}
      title="Agregar producto suelto"
      submitText="Agregar producto suelto"
      context={{ combination: choice.variant.combinationString, unitNames, basePrice: price?.basePrice ?? 0, finalCost: price?.finalCost ?? 0 }}
      unitOptions={unitNames}
      refusal={refusal ?? (candidates.length === 0 ? 'Esta variante no tiene una dimensión para fraccionar.' : undefined)}
      dimensionChooser={
        candidates.length > 1 && (
          <SelectField label="Elegir variable a fraccionar" options={candidates.map((entry, index) => ({ value: String(index), label: entry.attribute }))} value={String(picked)} onChange={(value) => setPicked(Number(value))} />
        )
      }
      saving={saving}
      onSave={(draft, figures) =>
        void save(
          createLooseBody(
            {
              businessId, warehouseId, inventoryId: choice.inventory.id, supplierId: choice.entry.supplierId, variantId: choice.variant.id, productId: choice.product.id, priceId: price!.id,
              combinationString: choice.variant.combinationString, categoryRootId: choice.inventory.categoryRootId, categoryParentId: choice.inventory.categoryParentId, categoryId: choice.inventory.categoryId, brandId: choice.inventory.brandId,
            },
            draft,
            figures,
            price!.basePrice,
          ),
        )
      }
    />
  );
}
