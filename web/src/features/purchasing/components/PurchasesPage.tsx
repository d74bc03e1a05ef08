// "/compras": the purchases, newest first, filtered from the drawer.

import { useNavigate } from 'react-router';
import { useAccess } from '@/app/access/use-access';
import { usePurchases } from '@/services/purchasing/purchase-reads';
import { AddButton } from '@/ui/AddButton';
import { MessageAlert } from '@/ui/alert';
import { Button } from '@/ui/button';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { AmountPair, CheckList, DayRange } from '@/ui/filters/drawer-fields';
import { FilterBar, FilterDrawer } from '@/ui/filters/FilterDrawer';
import { hasAnyFilter } from '@/ui/filters/filter-state';
import { SuppliersFilterField } from '@/ui/filters/SuppliersFilterField';
import { usePagedListFilters } from '@/ui/filters/use-list-filters';
import { WarehousesFilterField } from '@/ui/filters/WarehousesFilterField';
import { Input } from '@/ui/input';
import { ColumnList } from '@/ui/list-columns';
import { ListFaces } from '@/ui/ListFaces';
import { ListPager } from '@/ui/ListPager';
import { EmptyFace } from '@/ui/ResultFaces';
import { LeftOutNotice } from '@/ui/LeftOutNotice';
import { deliveryStatusChoices, emptyPurchaseFilters, purchaseChips, purchaseOperators, purchasePresets, purchaseStatusChoices, type PurchaseFilters } from '../logic/purchase-filters';
import { PurchaseCard, purchaseColumns, purchaseTitles } from './PurchaseCard';
import { destinations } from '@/lib/destinations';

export function PurchasesPage() {
  const navigate = useNavigate();
  const { canModify } = useAccess(destinations.compras.key);
  const filters = usePagedListFilters<PurchaseFilters>(emptyPurchaseFilters, purchasePresets);
  const list = usePurchases({ operators: purchaseOperators(filters.applied), extraKey: [JSON.stringify(filters.applied)] });
  filters.restartOnChange(list);
  const draft = filters.draft;
  const chips = purchaseChips(filters.applied);
  const create = () => navigate(destinations.comprasCrear.href());

  return (
    <div className="mx-auto grid max-w-6xl gap-4 p-6">
      <Breadcrumbs items={[{ name: 'Home', path: '/' }, { name: 'Compras', path: destinations.compras.href() }]} />
      <PageHeader
        title="Compras"
        actions={canModify && <AddButton onClick={create}>Crear compra</AddButton>}
      />
      <FilterBar filters={filters} chips={chips} />
      {!list.query.isLoading && <LeftOutNotice count={list.leftOut} one="compra" many="compras" feminine />}
      <ListFaces
        list={list}
        failure={<MessageAlert title="Error" message="Ocurrió un error al traer las compras. Por favor, intente más tarde." />}
        // With purchases left out there are purchases: the notice above says so, no empty face.
        empty={list.leftOut > 0 ? null : <EmptyFace title="No hay compras registradas" text="Registra tus compras a proveedores" action={canModify && <Button onClick={create}>Nueva compra</Button>} />}
      >
        <ColumnList columns={purchaseColumns} titles={purchaseTitles}>
          {list.items.map((purchase) => (
            <PurchaseCard key={purchase.id} purchase={purchase} canModify={canModify} />
          ))}
        </ColumnList>
        {list.totalPages > 1 && <ListPager pagination={list} />}
      </ListFaces>

      <FilterDrawer open={filters.open} onOpenChange={filters.setOpen} onApply={filters.apply} canApply={hasAnyFilter(draft)}>
        <Input squared label="ID de la compra" placeholder="Buscar una compra por ID..." value={draft.id} onChange={(event) => filters.updateDraft('id', event.target.value)} />
        <Input squared label="Número de la factura / remito:" value={draft.externalPurchaseId} onChange={(event) => filters.updateDraft('externalPurchaseId', event.target.value)} />
        <SuppliersFilterField chosen={draft.suppliers} onChange={(suppliers) => filters.updateDraft('suppliers', suppliers)} />
        <WarehousesFilterField chosen={draft.warehouses} onChange={(shops) => filters.updateDraft('warehouses', shops)} />
        <CheckList title="Estado de la compra" choices={purchaseStatusChoices} checked={draft.statuses} onChange={(values) => filters.updateDraft('statuses', values)} />
        <CheckList title="Estado de la recepción" choices={deliveryStatusChoices} checked={draft.deliveryStatuses} onChange={(values) => filters.updateDraft('deliveryStatuses', values)} />
        <AmountPair title="Monto pendiente a abonar:" from={draft.remainingFrom} to={draft.remainingTo} onFrom={(text) => filters.updateDraft('remainingFrom', text)} onTo={(text) => filters.updateDraft('remainingTo', text)} />
        <AmountPair title="Monto total de la compra:" from={draft.totalFrom} to={draft.totalTo} onFrom={(text) => filters.updateDraft('totalFrom', text)} onTo={(text) => filters.updateDraft('totalTo', text)} />
        <DayRange title="Fecha de creación de la compra:" from={draft.dateFrom} to={draft.dateTo} onFrom={(day) => filters.updateDraft('dateFrom', day)} onTo={(day) => filters.updateDraft('dateTo', day)} />
      </FilterDrawer>
    </div>
  );
}
