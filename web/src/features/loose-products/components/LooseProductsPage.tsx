// "/inventario/sueltos": the shop choice; "/inventario/sueltos/:warehouseId":
// the shop's loose products with their barcodes, edit, unit opening and
// activation.

import { useState } from 'react';
import { useNavigate, useParams } from 'react-router';
import { useQueryClient } from '@tanstack/react-query';
import { Plus } from 'lucide-react';
import { useAccess } from '@/app/access/use-access';
import { WarehouseAccessGuard } from '@/app/access/WarehouseAccessGuard';
import { BarcodeLabelDialog } from '@/ui/printing/BarcodeLabelDialog';
import { failureDescription, failureSentence } from '@/lib/errors/error-text';
import { formatMoney, sumMoney } from '@/lib/format/money';
import { formatNumber, formatNumberPlain, formatQuantity } from '@/lib/format/numbers';
import { queryKeys } from '@/lib/query-keys';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { useProductFilters } from '@/services/catalog/product-filters';
import { useWarehouseById } from '@/services/catalog/warehouses';
import { useLooseBarcodes, useShopLooseProducts, type LooseBarcode, type LooseProduct } from '@/services/inventory/loose-reads';
import { editLooseProduct, openLooseUnit, setLooseActive } from '@/services/inventory/loose-writes';
import { MessageAlert } from '@/ui/alert';
import { Badge } from '@/ui/badge';
import { Button, LoadingButton } from '@/ui/button';
import { ConfirmDialog } from '@/ui/confirm-dialog';
import { Breadcrumbs, Modal, PageHeader } from '@/ui/dialogs';
import { EmptyState } from '@/ui/empty-state';
import { SpinnerBox } from '@/ui/feedback';
import { ProductFilterBar } from '@/ui/filters/ProductFilterBar';
import { Input } from '@/ui/input';
import { ListPager } from '@/ui/ListPager';
import { Switch } from '@/ui/switch';
import { toast } from '@/lib/toast/toast-queue';
import { WarehouseChoice } from '@/ui/warehouses/WarehouseChoice';
import { editLooseBody, readExtraQuantity } from '../logic/loose-form';
import { looseCrumbs } from './loose-crumbs';
import { LooseProductDialog } from './LooseProductDialog';
import { destinations } from '@/lib/destinations';

export function LooseShopChoice() {
  return (
    <WarehouseChoice
      crumbs={looseCrumbs()}
      title="Productos sueltos"
      subtitle="Seleccione un local para ver sus productos sueltos"
      action="Ingresar al local"
      pathOf={(shop) => destinations.inventarioSueltosByWarehouseId.href({ warehouseId: shop.id })}
      errorText="Error al cargar los productos sueltos. Intente nuevamente más tarde."
      empty={{ title: 'No hay depósitos configurados', text: 'Para gestionar productos sueltos, primero debes crear un depósito' }}
    />
  );
}

export function ShopLooseProductsPage() {
  const { warehouseId = '' } = useParams();
  const shop = useWarehouseById(warehouseId);
  const name = shop.warehouse?.name ?? '';
  const crumbs = looseCrumbs(warehouseId, name);
  return (
    <WarehouseAccessGuard warehouseId={warehouseId} breadcrumbs={<div className="px-6 pt-6"><Breadcrumbs items={crumbs} /></div>}>
      <ShopLooseProducts warehouseId={warehouseId} name={name} />
    </WarehouseAccessGuard>
  );
}

function ShopLooseProducts({ warehouseId, name }: { warehouseId: string; name: string }) {
  const navigate = useNavigate();
  const { canModify } = useAccess(destinations.inventarioProductos.key);
  const filters = useProductFilters();
  const search = filters.debouncedValue.trim();
  const products = useShopLooseProducts({ warehouseId, filterOperators: filters.generateQueries(), filterKey: filters.generateFilterArray(), search });
  const looseIds = products.items.flatMap((product) => product.products_variants.flatMap((variant) => variant.rel_loose.map((loose) => loose.id)));
  const barcodes = useLooseBarcodes(looseIds);
  return (
    <div className="p-6">
      <Breadcrumbs items={looseCrumbs(warehouseId, name)} />
      <PageHeader
        title="Productos sueltos"
        subtitle={`(del local ${name})`}
        actions={
          canModify && (
            <Button onClick={() => navigate(destinations.inventarioSueltosAgregar.href({ warehouseId }))}>
              <Plus className="h-4 w-4" /> Agregar
            </Button>
          )
        }
      />
      <div className="grid gap-3">
        <ProductFilterBar state={filters} />
        {products.query.isLoading || filters.isSearching ? (
          <SpinnerBox />
        ) : products.query.isError ? (
          <MessageAlert message="Error al cargar los productos sueltos para este local. Intente nuevamente más tarde." />
        ) : products.items.length === 0 ? (
          <EmptyState title="No hay productos sueltos" text="Este local todavía no vende productos sueltos." />
        ) : (
          products.items.map((product) => (
            <div key={product.id} className="rounded-lg border border-slate-200 bg-white p-4 dark:border-slate-800 dark:bg-slate-950">
              <p className="mb-2 font-medium">Variantes del producto {product.title}:</p>
              <div className="grid gap-2 md:grid-cols-2">
                {product.products_variants.flatMap((variant) =>
                  variant.rel_loose.map((loose) => (
                    <LooseCard key={loose.id} loose={loose} title={product.title} canModify={canModify} barcodes={(barcodes.data ?? []).filter((row) => row.originId === loose.id)} barcodesFailed={barcodes.isError} />
                  )),
                )}
              </div>
            </div>
          ))
        )}
        <ListPager pagination={products} className="mt-2" />
      </div>
    </div>
  );
}

function LooseCard({ loose, title, canModify, barcodes, barcodesFailed }: { loose: LooseProduct; title: string; canModify: boolean; barcodes: LooseBarcode[]; barcodesFailed: boolean }) {
  const queryClient = useQueryClient();
  const [editing, setEditing] = useState(false);
  const [opening, setOpening] = useState(false);
  const [switching, setSwitching] = useState(false);
  const [busy, setBusy] = useState(false);
  const label = `${title} (${loose.combinationString})`;
  const refresh = (products = false) => Promise.all([queryClient.invalidateQueries({ queryKey: [queryKeys.sueltos] }), ...(products ? [queryClient.invalidateQueries({ queryKey: [queryKeys.products] })] : [])]);

  const toggle = useSingleFlight(async () => {
    const activating = !loose.isActive;
    setBusy(true);
    try {
      await setLooseActive(loose.id, activating);
      await refresh(true);
      toast(activating
        ? { title: 'Producto suelto activado', description: `El producto suelto ${label} ha sido activado correctamente!`, variant: 'success', duration: 4000 }
        : { title: 'Producto suelto desactivado', description: `El producto suelto ${label} ha sido desactivado correctamente!`, variant: 'success', duration: 4000 });
      setSwitching(false);
    } catch (error) {
      toast({ title: 'Error!', description: failureDescription(`Ocurrió un error al ${activating ? 'activar' : 'desactivar'} el producto suelto. Por favor, intente nuevamente.`, error), variant: 'destructive', duration: 5000 });
    } finally {
      setBusy(false);
    }
  });

  const unit = loose.stockType;
  const save = useSingleFlight(async (body: ReturnType<typeof editLooseBody>) => {
    setBusy(true);
    try {
      await editLooseProduct(loose.id, body);
      await refresh();
      toast({ title: 'Producto suelto editado', description: 'El producto suelto se editó correctamente.', variant: 'success', duration: 4000 });
      setEditing(false);
    } catch (error) {
      toast({ title: 'Error al editar producto suelto', description: failureSentence('Hubo un error al editar el producto suelto. Por favor, intente nuevamente.', error), variant: 'destructive', duration: 5000 });
    } finally {
      setBusy(false);
    }
  });

  return (
    <div className="grid gap-2 rounded-md border border-slate-200 p-3 text-sm dark:border-slate-700" data-testid={`loose-${loose.id}`}>
      <div className="flex items-center justify-between gap-2">
        <span className="font-medium">{loose.combinationString === 'NONE' ? 'Única' : loose.combinationString}</span>
        {!loose.isActive && <Badge variant="secondary">Desactivado</Badge>}
      </div>
      <p>Stock total: {formatQuantity(loose.stock, unit)}</p>
      <p>Stock disponible: {formatQuantity(loose.availableStock, unit)}</p>
      <p>Stock reservado: {formatQuantity(loose.reservedStock, unit)}</p>
      <p>
        Precio: {formatMoney(loose.unitPrice)} por cada {formatNumber(loose.unitValue)}
        {loose.unitType}
      </p>
      {barcodesFailed ? null : barcodes.length === 0 ? (
        <p className="text-xs text-slate-500">No se encontraron códigos de barra...</p>
      ) : (
        barcodes.map((code) => (
          <div key={code.id} className="flex flex-wrap items-center justify-between gap-2">
            <span>Código de Barras: {code.barcode}</span>
            <BarcodeLabelDialog code={code.barcode} productName={title} variant={`${formatNumber(loose.unitValue)}${loose.unitType}`} price={sumMoney([loose.unitPrice * loose.unitValue])} unitPrice={loose.unitPrice} unitType={loose.unitType} />
          </div>
        ))
      )}
      {canModify && (
        <div className="mt-1 flex flex-wrap gap-2">
          <Button size="sm" variant="outline" onClick={() => setEditing(true)}>
            Editar
          </Button>
          <Button size="sm" variant="outline" disabled={!loose.isActive} title={loose.isActive ? undefined : 'Activa el producto suelto primero'} onClick={() => setOpening(true)}>
            Abrir unidad
          </Button>
          <Button size="sm" variant={loose.isActive ? 'destructive' : 'success'} onClick={() => setSwitching(true)}>
            {loose.isActive ? 'Desactivar' : 'Activar'}
          </Button>
        </div>
      )}
      {!loose.isActive && <p className="text-xs text-slate-500">Activa el producto suelto primero</p>}
      {editing && (
        <LooseProductDialog
          open
          onOpenChange={setEditing}
          title="Editar producto suelto"
          submitText="Editar producto suelto"
          context={{ combination: loose.combinationString, unitNames: unitsLike(loose), basePrice: loose.rel_price?.basePrice ?? loose.basePrice, finalCost: loose.rel_price?.finalCost ?? 0 }}
          unitOptions={unitsLike(loose)}
          initial={{ unitValueText: String(loose.unitValue), unitType: loose.unitType, base: loose.priceType, marginText: formatNumberPlain(loose.marginRate), custom: loose.hasCustomPrice, customText: loose.hasCustomPrice ? String(loose.unitPrice).replace('.', ',') : '', minimumText: formatNumberPlain(loose.minStockValue) }}
          saving={busy}
          onSave={(draft, figures) => void save(editLooseBody(draft, figures, loose.rel_price?.basePrice ?? loose.basePrice))}
        />
      )}
      {opening && <OpenUnitDialog loose={loose} onClose={() => setOpening(false)} />}
      {switching && (
        <ConfirmDialog
          open
          onOpenChange={(open) => !open && !busy && setSwitching(false)}
          title={loose.isActive ? 'Desactivar producto suelto' : 'Activar producto suelto'}
          description={
            loose.isActive
              ? `¿Estás seguro de que quieres desactivar el producto suelto ${label}? El producto suelto no estará disponible para ventas pero se mantendrá en el sistema y podrás reactivarlo cuando quieras.`
              : `¿Estás seguro de que quieres activar el producto suelto ${label}? El producto suelto estará disponible para ventas nuevamente.`
          }
          confirmText={loose.isActive ? 'Desactivar' : 'Activar'}
          confirmVariant={loose.isActive ? 'destructive' : 'default'}
          loading={busy}
          onConfirm={() => void toggle()}
        />
      )}
    </div>
  );
}

/** The units of the loose product's own dimension, its fraction unit first. */
function unitsLike(loose: LooseProduct): string[] {
  const families = [['g', 'kg'], ['ml', 'lts'], ['cm', 'm']];
  const family = families.find((names) => names.includes(loose.unitType) || names.includes(loose.stockType)) ?? [loose.unitType];
  return [loose.unitType, ...family.filter((name) => name !== loose.unitType)];
}

function OpenUnitDialog({ loose, onClose }: { loose: LooseProduct; onClose: () => void }) {
  const queryClient = useQueryClient();
  const [extra, setExtra] = useState(false);
  const [text, setText] = useState('');
  const [running, setRunning] = useState(false);
  const read = readExtraQuantity(extra ? text : '');
  const send = useSingleFlight(async () => {
    if ('error' in read) return;
    setRunning(true);
    try {
      await openLooseUnit(loose.id, read.value);
      await Promise.all([queryClient.invalidateQueries({ queryKey: [queryKeys.sueltos] }), queryClient.refetchQueries({ queryKey: [queryKeys.products] })]);
      toast({ title: 'Unidad abierta', description: 'La unidad de este producto se abrió correctamente', variant: 'success', duration: 4000 });
    } catch (error) {
      toast({ title: 'Error al abrir la unidad', description: failureSentence('Hubo un error al abrir la unidad de este producto', error), variant: 'destructive', duration: 5000 });
    } finally {
      setRunning(false);
      onClose();
    }
  });
  return (
    <Modal open onOpenChange={(open) => !open && !running && onClose()} title="Abrir unidad">
      <div className="grid w-[min(28rem,85vw)] gap-3 text-sm">
        <p>Aquí puedes abrir una unidad del producto suelto. En caso de que el producto tenga {loose.stockType} extra, puedes indicarlo aquí.</p>
        <label className="flex items-center gap-2">
          {/* Named by the row's own text around it. */}
          <Switch checked={extra} onCheckedChange={setExtra} />
          {extra ? `El producto tiene ${loose.stockType} extra` : `El producto no tiene ${loose.stockType} extra`}
        </label>
        {extra && <Input id="open-extra" aria-label="Kilos extra del producto" placeholder="Kilos extra del producto..." value={text} onChange={(event) => setText(event.target.value)} errors={'error' in read ? [read.error] : []} />}
        <div className="flex justify-end gap-2">
          <Button variant="outline" disabled={running} onClick={onClose}>
            Cancelar
          </Button>
          <LoadingButton loading={running} disabled={running || 'error' in read} onClick={() => void send()}>
            Abrir unidad
          </LoadingButton>
        </div>
      </div>
    </Modal>
  );
}
