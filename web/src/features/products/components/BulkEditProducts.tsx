// "/inventario/productos/editar-masivo": picks products (without or with
// suppliers), then adds one supplier to all of them in one call.

import { useQueryClient } from '@tanstack/react-query';
import { useEffect, useState } from 'react';
import { useNavigate } from 'react-router';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { useFreshEditStore } from '@/lib/stores/edit-store-pages';
import { whereBoth } from '@/services/graphql/query-params';
import { useProductRecords, useSuppliers } from '@/services/catalog/catalog-lists';
import { productFilterKey, productListOperators, useProductFilters } from '@/services/catalog/product-filters';
import type { ProductRecord } from '@/services/catalog/product-record';
import { addSupplierToProducts } from '@/services/catalog/product-writes';
import { useBusinessId } from '@/services/session/auth-store';
import { MessageAlert } from '@/ui/alert';
import { Button, LoadingButton } from '@/ui/button';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { SpinnerBox } from '@/ui/feedback';
import { Checkbox, SelectField } from '@/ui/fields';
import { ProductFilterBar } from '@/ui/filters/ProductFilterBar';
import { FormPageFaces } from '@/ui/form-page-faces';
import { ListPager } from '@/ui/ListPager';
import { Tabs, TabsList, TabsTrigger } from '@/ui/tabs';
import { toast } from '@/lib/toast/toast-queue';
import { bulkPriorityChoices, bulkSupplierBody, supplierTabCondition } from '../logic/bulk-suppliers';
import { productListsKey } from '../logic/product-cache';
import { useBulkEditStore } from '../logic/product-stores';
import { productCrumbs } from './crumbs';
import { failureSentence } from '@/lib/errors/error-text';
import { destinations } from '@/lib/destinations';

type Tab = 'without' | 'with';

function SupplierPanel({ selected, onBack }: { selected: ProductRecord[]; onBack: () => void }) {
  const queryClient = useQueryClient();
  const businessId = useBusinessId();
  const store = useBulkEditStore();
  const suppliers = useSuppliers({ operators: whereBoth('deleted', '_eq', '$deleted', false, 'Boolean'), extraKey: ['bulk-products'], hasPagination: false });
  const [supplierId, setSupplierId] = useState('');
  const [choosePriority, setChoosePriority] = useState(false);
  const [priority, setPriority] = useState('');
  const choices = bulkPriorityChoices(selected);
  const labelOf = (id: string) => {
    const row = suppliers.items.find((entry) => entry.id === id) as ({ name: string; lastName?: string | null } | undefined);
    return row ? [row.name, row.lastName].filter(Boolean).join(' ') : '';
  };
  const save = useSingleFlight(async () => {
    store.setIsLoading(true);
    try {
      const body = bulkSupplierBody(selected, { id: supplierId, label: labelOf(supplierId) }, choosePriority ? Number(priority) : null);
      await addSupplierToProducts(body);
      toast({ title: 'Proveedores agregado', description: 'Se han agregado los proveedores correctamente.', variant: 'success', duration: 3000 });
      store.setSuccess(true);
    } catch (error) {
      toast({ title: 'Error', description: failureSentence('Ha ocurrido un error al agregar los proveedores.', error), variant: 'destructive', duration: 3000 });
      store.setError('');
    } finally {
      store.setIsLoading(false);
      void queryClient.refetchQueries({ queryKey: productListsKey(businessId) });
    }
  });
  return (
    <FormPageFaces
      isLoading={false}
      error={store.error}
      success={store.success}
      errorText={() => 'Ha ocurrido un error al editar los productos.'}
      successText="Productos editados correctamente."
      successLinks={[{ label: 'Volver a productos', onClick: onBack }]}
      onRetry={() => store.cleanErrors()}
    >
      <div className="grid max-w-xl gap-4 rounded-lg border border-slate-200 bg-white p-5 dark:border-slate-800 dark:bg-slate-950">
        <h2 className="font-semibold">Editar proveedor:</h2>
        <p className="text-sm text-slate-500">{selected.length === 1 ? '1 producto seleccionado' : `${selected.length} productos seleccionados`}</p>
        <SelectField id="bulk-supplier" label="Provedor" placeholder="Selecciona un proveedor" options={suppliers.items.map((row) => ({ value: row.id, label: labelOf(row.id) }))} value={supplierId} onChange={setSupplierId} />
        <label className="flex items-center gap-2 text-sm">
          <Checkbox checked={choosePriority} onCheckedChange={(checked) => { setChoosePriority(checked === true); setPriority(''); }} /> Elegir prioridad
        </label>
        {choosePriority && <SelectField id="bulk-priority" label="Prioridad" options={choices.map((value) => ({ value: String(value), label: String(value) }))} value={priority} onChange={setPriority} />}
        <div className="flex gap-2">
          <Button type="button" variant="outline" onClick={onBack}>Volver a la lista</Button>
          <LoadingButton type="button" loading={store.isLoading} disabled={store.isLoading || !supplierId || (choosePriority && !priority)} onClick={() => void save()}>
            Guardar
          </LoadingButton>
        </div>
      </div>
    </FormPageFaces>
  );
}

export function BulkEditProducts() {
  const navigate = useNavigate();
  const clean = useFreshEditStore(useBulkEditStore);
  const [tab, setTab] = useState<Tab>('without');
  const [selected, setSelected] = useState<ProductRecord[]>([]);
  const [editing, setEditing] = useState(false);
  const filters = useProductFilters();
  const search = filters.debouncedValue.trim();
  const condition = supplierTabCondition(tab === 'with');
  const list = useProductRecords({
    operators: [
      ...productListOperators(filters.filters),
      { operator: 'customWhere', fieldName: 'products_suppliers_aggregate', variableValue: condition },
      { operator: 'customWhereAggregate', fieldName: 'products_suppliers_aggregate', variableValue: condition },
    ],
    extraKey: ['bulk', tab, ...productFilterKey(filters.filters, '')],
    search: search || undefined,
  });
  const { jump } = list;
  useEffect(() => jump(1), [search, filters.filters, tab, jump]);
  const isSelected = (product: ProductRecord) => selected.some((entry) => entry.id === product.id);
  const pageSelected = list.items.length > 0 && list.items.every(isSelected);
  const back = () => {
    clean();
    setEditing(false);
    setSelected([]);
  };

  return (
    <div className="grid gap-4 p-6">
      <Breadcrumbs items={productCrumbs({ name: 'Editar masivo', path: destinations.inventarioProductosEditarMasivo.href() })} />
      <PageHeader title="Editar productos" subtitle="(de manera masiva)" />
      {editing && selected.length > 0 ? (
        <SupplierPanel selected={selected} onBack={() => (useBulkEditStore.getState().success ? navigate(destinations.inventarioProductos.href()) : back())} />
      ) : (
        <>
          <Tabs value={tab} onValueChange={(value) => { setTab(value as Tab); setSelected([]); }}>
            <TabsList>
              <TabsTrigger value="without">Productos sin proveedores</TabsTrigger>
              <TabsTrigger value="with">Productos con proveedores</TabsTrigger>
            </TabsList>
          </Tabs>
          <ProductFilterBar state={filters} />
          <div className="flex flex-wrap items-center justify-between gap-2">
            <label className="flex items-center gap-2 text-sm">
              <Checkbox
                checked={pageSelected}
                onCheckedChange={(checked) => setSelected(checked === true ? [...selected, ...list.items.filter((product) => !isSelected(product))] : [])}
              />
              Seleccionar página {list.currentPage}
            </label>
            <Button disabled={selected.length === 0} onClick={() => setEditing(true)}>Editar productos</Button>
          </div>
          {list.query.isLoading || filters.isSearching ? (
            <SpinnerBox />
          ) : list.query.isError ? (
            <MessageAlert message="Ocurrió un error al traer los productos! Por favor, intente más tarde." />
          ) : list.items.length === 0 ? (
            <p className="py-6 text-center text-sm text-slate-500">No se encontraron productos con los filtros seleccionados.</p>
          ) : (
            <ul className="divide-y divide-slate-200 rounded-lg border border-slate-200 bg-white dark:divide-slate-800 dark:border-slate-800 dark:bg-slate-950">
              {list.items.map((product) => (
                <li key={product.id}>
                  <label className="flex items-center gap-3 px-4 py-3 text-sm">
                    <Checkbox
                      aria-label={product.title}
                      checked={isSelected(product)}
                      onCheckedChange={(checked) => setSelected(checked === true ? [...selected, product] : selected.filter((entry) => entry.id !== product.id))}
                    />
                    <span className="flex-1 font-medium">{product.title}</span>
                    <span className="text-slate-500">{(product.products_suppliers ?? []).map((link) => link.name).join(', ') || 'Sin proveedores'}</span>
                  </label>
                </li>
              ))}
            </ul>
          )}
          <ListPager pagination={list} />
        </>
      )}
    </div>
  );
}
