// A big supplier's price update as the buyer reviews it: what it changes,
// grouped by product, and the buyer's answer (apply it, or ignore it).

import { ArrowLeft, CalendarClock, Package } from 'lucide-react';
import { useMemo, useState } from 'react';
import { useNavigate, useParams, useSearchParams } from 'react-router';
import { useAccess } from '@/app/access/use-access';
import { counted } from '@/domain/b2b/import-conflicts';
import { changePercent, changePercentText, changeValueText, groupChangeText, groupItems, scopeText, updateAnswers } from '@/domain/b2b/price-update-groups';
import { formatInstant } from '@/lib/format/dates';
import { formatMoney } from '@/lib/format/money';
import { usePendingPriceUpdateDetail, type PendingPriceUpdateDetail, type PriceUpdateItem } from '@/services/big-suppliers/pending-price-update-detail';
import { variantLabel } from '@/services/catalog/catalog-text';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { cn } from '@/ui/cn';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { SpinnerBox } from '@/ui/feedback';
import { Panel } from '@/ui/panel';
import { usePriceUpdateAnswers, pendingUpdatesListPath } from '../hooks/use-price-update-answers';
import { averageIncreaseText, priceUpdateBadge } from '../logic/supplier-view';
import { ApplyUpdateDialog, IgnoreUpdateDialog } from './PriceUpdateDialogs';
import { destinations } from '@/lib/destinations';

const groupsPerPage = 10;
const dayTime = (value: string | null | undefined) => formatInstant(value, 'dd/MM/yyyy HH:mm') || '-';

export function PendingPriceUpdatePage() {
  const { id } = useParams();
  const [search] = useSearchParams();
  const navigate = useNavigate();
  const detail = usePendingPriceUpdateDetail(id, search.get('byPriceUpdate') === 'true');
  const update = detail.data;
  const supplierName = update?.bigSupplier?.name || 'Proveedor';
  const crumbs = [
    { name: 'Proveedores', path: pendingUpdatesListPath },
    { name: 'Actualizaciones de precios', path: pendingUpdatesListPath },
    { name: update?.bigSupplier?.name || 'Detalle', path: destinations.bigSupplierPendingPriceUpdate.href({ id: id ?? '' }) },
  ];
  return (
    <div className="grid gap-4 p-6">
      <Breadcrumbs items={crumbs} />
      <PageHeader
        title={`Actualización de precios de ${supplierName}`}
        infoTitle="Detalle de actualización"
        infoBody="Revisá los cambios de precios propuestos por tu proveedor antes de aplicarlos."
      />
      {detail.isPending && id ? (
        <SpinnerBox />
      ) : detail.isError || !update ? (
        <div className="grid justify-items-start gap-3 rounded-lg border border-slate-200 bg-white p-6 dark:border-slate-800 dark:bg-slate-950">
          <p className="text-slate-600 dark:text-slate-300">No se encontró la actualización de precios o hubo un error al cargarla.</p>
          <Button variant="outline" onClick={() => navigate(pendingUpdatesListPath)}>
            <ArrowLeft className="h-4 w-4" /> Volver a proveedores
          </Button>
        </div>
      ) : (
        <UpdateDetail update={update} supplierName={supplierName} />
      )}
    </div>
  );
}

function UpdateDetail({ update, supplierName }: { update: PendingPriceUpdateDetail; supplierName: string }) {
  const navigate = useNavigate();
  const { canModify } = useAccess(destinations.proveedores.key);
  const items = update.priceUpdate?.items ?? [];
  const groups = useMemo(() => groupItems(items), [items]);
  const [page, setPage] = useState(1);
  const [dialog, setDialog] = useState<'apply' | 'ignore' | null>(null);
  const priceUpdateId = update.priceUpdate?.id || update.bigSupplierPriceUpdateId;
  const { apply, ignore, running } = usePriceUpdateAnswers(priceUpdateId);
  const answers = updateAnswers({ status: update.status, scheduledAt: update.priceUpdate?.scheduledAt, priceUpdateMode: update.bigSupplier?.connection?.priceUpdateMode ?? 'manual' });
  const badge = priceUpdateBadge(update.status);
  const pages = Math.max(1, Math.ceil(groups.length / groupsPerPage));
  const shown = groups.slice((page - 1) * groupsPerPage, page * groupsPerPage);
  const itemsCount = update.priceUpdate?.itemsCount ?? 0;

  return (
    <>
      <div className="flex flex-wrap items-center gap-x-4 gap-y-2 rounded-lg border border-slate-200 bg-white px-4 py-3 text-sm dark:border-slate-800 dark:bg-slate-950">
        <Badge variant={badge.variant}>{badge.label}</Badge>
        <span className="font-medium">{supplierName}</span>
        <span className="text-slate-500">{scopeText(itemsCount, groups.length)}</span>
        {update.totalPriceIncrease !== null ? <span className="text-slate-500">Incremento promedio: {averageIncreaseText(update.totalPriceIncrease)}</span> : null}
        {update.expiresAt ? <span className="text-slate-500">Expira el {formatInstant(update.expiresAt, 'dd/MM/yyyy')}</span> : null}
        <div className="ml-auto flex flex-wrap justify-end gap-2">
          <Button variant="outline" onClick={() => navigate(pendingUpdatesListPath)}>
            Volver
          </Button>
          {canModify && answers.ignore ? (
            <Button variant="outline" onClick={() => setDialog('ignore')}>
              Ignorar actualización
            </Button>
          ) : null}
          {canModify && answers.apply ? (
            <Button disabled={!priceUpdateId} onClick={() => setDialog('apply')}>
              <CalendarClock className="h-4 w-4" aria-hidden /> Aplicar actualización
            </Button>
          ) : null}
        </div>
      </div>

      <Panel title="Información" description="Detalles generales de la actualización de precios.">
        <dl className="grid gap-x-6 gap-y-2 text-sm sm:grid-cols-2">
          <Fact label="Fecha de publicación" value={dayTime(update.priceUpdate?.publishedAt)} />
          {update.priceUpdate?.scheduledAt ? <Fact label="Programado para" value={dayTime(update.priceUpdate.scheduledAt)} /> : null}
          <Fact label="Nombre" value={update.priceUpdate?.name || 'Sin nombre'} />
          <Fact label="Notificado el" value={dayTime(update.notifiedAt)} />
          {update.priceUpdate?.description ? <Fact label="Descripción" value={update.priceUpdate.description} wide /> : null}
        </dl>
      </Panel>

      <Panel title={`Productos afectados (${groups.length})`} description="Lista de productos incluidos en esta actualización, agrupados con sus variantes y cambios de precio.">
        {groups.length === 0 ? (
          <p className="py-6 text-center text-sm text-slate-500">No hay items en esta actualización</p>
        ) : (
          <div className="grid gap-4">
            {shown.map((group) => (
              <section key={group.key} className="grid gap-2">
                <header className="flex flex-wrap items-center gap-2">
                  <Package className="h-4 w-4 text-slate-400" aria-hidden />
                  <h3 className="font-medium">{group.title}</h3>
                  <Badge variant="info-outline">{groupChangeText(group.items)}</Badge>
                  <span className="text-xs text-slate-500">{counted(group.items.length, 'variante')}</span>
                </header>
                <ul className="grid gap-2 sm:grid-cols-2">
                  {group.items.map((item) => (
                    <ItemCard key={item.id} item={item} />
                  ))}
                </ul>
              </section>
            ))}
            {pages > 1 ? (
              <div className="flex items-center justify-between text-sm text-slate-500">
                <span>
                  Mostrando {(page - 1) * groupsPerPage + 1}-{Math.min(page * groupsPerPage, groups.length)} de {groups.length} productos
                </span>
                <span className="flex items-center gap-2">
                  <Button variant="outline" size="sm" disabled={page <= 1} onClick={() => setPage(page - 1)}>
                    Anterior
                  </Button>
                  {page} / {pages}
                  <Button variant="outline" size="sm" disabled={page >= pages} onClick={() => setPage(page + 1)}>
                    Siguiente
                  </Button>
                </span>
              </div>
            ) : null}
          </div>
        )}
      </Panel>


      <ApplyUpdateDialog open={dialog === 'apply'} onOpenChange={(open) => setDialog(open ? 'apply' : null)} supplierName={supplierName} variantsCount={itemsCount} running={running === 'apply'} onConfirm={() => void apply()} />
      <IgnoreUpdateDialog open={dialog === 'ignore'} onOpenChange={(open) => setDialog(open ? 'ignore' : null)} supplierName={supplierName} variantsCount={itemsCount} running={running === 'ignore'} onConfirm={(reason) => void ignore(reason)} />
    </>
  );
}

function Fact({ label, value, wide = false }: { label: string; value: string; wide?: boolean }) {
  return (
    <div className={cn('grid gap-0.5', wide && 'sm:col-span-2')}>
      <dt className="text-xs text-slate-500">{label}</dt>
      <dd>{value}</dd>
    </div>
  );
}

function ItemCard({ item }: { item: PriceUpdateItem }) {
  const percentage = item.changeType === 'percentage';
  const wholesaleMoves = Math.round(item.previousWholesalePrice * 100) !== Math.round(item.newWholesalePrice * 100);
  const change = changePercent(item.previousWholesalePrice, item.newWholesalePrice);
  return (
    <li className="grid gap-2 rounded-md border border-slate-200 p-3 text-sm dark:border-slate-700" data-testid="price-update-item">
      <div className="flex items-start justify-between gap-2">
        <div>
          <p className="font-medium">{variantLabel(item.variant?.combinationString ?? 'NONE')}</p>
          <p className="text-xs text-slate-500">SKU: {item.variant?.sku ?? '-'}</p>
        </div>
        <Badge variant="secondary">{changeValueText(item.changeValue, percentage)}</Badge>
      </div>
      {wholesaleMoves ? (
        <div className="flex flex-wrap items-baseline gap-2">
          <span className="text-xs text-slate-500">Tu costo</span>
          <span className="text-slate-400 line-through">{formatMoney(item.previousWholesalePrice)}</span>
          <span className="font-semibold">{formatMoney(item.newWholesalePrice)}</span>
          <span className={cn('text-xs font-medium', change > 0 ? 'text-red-600' : change < 0 ? 'text-emerald-600' : 'text-slate-500')}>{changePercentText(item.previousWholesalePrice, item.newWholesalePrice)}</span>
        </div>
      ) : null}
      {item.newSuggestedRetailPrice > 0 ? (
        <p className="text-xs text-slate-500">
          Precio sugerido: <span className="font-medium text-slate-700 dark:text-slate-200">{formatMoney(item.newSuggestedRetailPrice)}</span>
        </p>
      ) : null}
    </li>
  );
}
