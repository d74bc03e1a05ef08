// "Aumentos de precios": the big supplier's increases by tab; drafts are
// published to the connected buyers or cancelled here, and new ones drafted.

import { useQueryClient } from '@tanstack/react-query';
import { ChevronDown, Plus } from 'lucide-react';
import { useState } from 'react';
import { useAccess } from '@/app/access/use-access';
import { counted } from '@/domain/b2b/import-conflicts';
import { increaseTabs, tabCounts, type TabGroup } from '@/domain/b2b/tab-groups';
import { formatDayTime, formatInstant } from '@/lib/format/dates';
import { formatMoney } from '@/lib/format/money';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { queryKeys } from '@/lib/query-keys';
import { cancelPriceIncrease, usePublishPriceIncrease, useSellerPriceUpdates, useSellerPriceUpdateStatuses, type SellerPriceUpdate } from '@/services/big-suppliers/seller-price-updates';
import { useBigSupplierStatus } from '@/services/big-suppliers/use-big-supplier-status';
import { Badge, type BadgeVariant } from '@/ui/badge';
import { Button } from '@/ui/button';
import { cn } from '@/ui/cn';
import { ConfirmDialog } from '@/ui/confirm-dialog';
import { PageHeader } from '@/ui/dialogs';
import { toast } from '@/lib/toast/toast-queue';
import { DevelopmentNotice } from '../components/DevelopmentNotice';
import { ReasonDialog } from '../components/ReasonDialog';
import { DetailList, SellerList } from '../components/SellerList';
import { SellerTabs } from '../components/SellerTabs';
import { CreateIncreaseDrawer } from './CreateIncreaseDrawer';
import { increaseName, increaseStatusBadge, itemVariantText, priceTone } from './increase-view';
import { failureSentence } from '@/lib/errors/error-text';
import { destinations } from '@/lib/destinations';

type IncreaseTabKey = (typeof increaseTabs)[number]['key'];

const tabBadges: Record<IncreaseTabKey, BadgeVariant> = { draft: 'secondary', published: 'success', cancelled: 'destructive' };
const emptyTexts: Record<IncreaseTabKey, string> = {
  draft: 'No hay borradores de aumentos',
  published: 'No hay aumentos publicados',
  cancelled: 'No hay aumentos cancelados',
};

const rowGrid = 'md:grid-cols-[2fr_1fr_1fr_1.3fr_1fr_2rem]';
const day = (value: string | null | undefined) => formatInstant(value, 'dd/MM/yyyy') || '-';

export function PriceIncreasesPage() {
  const bigSupplierId = useBigSupplierStatus().data?.bigSupplierId;
  const { canModify } = useAccess(destinations.ventasB2b.key);
  const [tab, setTab] = useState<IncreaseTabKey>('draft');
  const [creating, setCreating] = useState(false);
  const statuses = useSellerPriceUpdateStatuses(bigSupplierId);
  const counts = statuses.data ? tabCounts(increaseTabs, statuses.data) : undefined;
  return (
    <div className="grid gap-4 p-6">
      <PageHeader
        title="Aumentos de precios"
        subtitle="Publicá aumentos de costo y precio mayorista a tus compradores conectados."
        actions={
          canModify ? (
            <Button onClick={() => setCreating(true)}>
              <Plus className="h-4 w-4" aria-hidden /> Crear aumento
            </Button>
          ) : null
        }
      />
      <DevelopmentNotice />
      <SellerTabs tabs={increaseTabs} current={tab} counts={counts} badges={tabBadges} onChange={setTab} />
      <IncreaseList key={tab} tab={increaseTabs.find((entry) => entry.key === tab)!} bigSupplierId={bigSupplierId} empty={emptyTexts[tab]} />
      {canModify ? (
        <CreateIncreaseDrawer
          open={creating}
          onOpenChange={setCreating}
          bigSupplierId={bigSupplierId}
          onCreated={() => {
            setCreating(false);
            setTab('draft');
          }}
        />
      ) : null}
    </div>
  );
}

function IncreaseList({ tab, bigSupplierId, empty }: { tab: TabGroup; bigSupplierId: string | null | undefined; empty: string }) {
  const list = useSellerPriceUpdates({ bigSupplierId, statuses: tab.statuses });
  return (
    <SellerList list={list} ready={Boolean(bigSupplierId)} errorTitle="Ocurrió un error al traer los aumentos." empty={empty} columns={['Aumento', 'Variantes', 'Creado', 'Programado', 'Estado']} grid={rowGrid}>
      {list.items.map((increase) => (
        <IncreaseRow key={increase.id} increase={increase} />
      ))}
    </SellerList>
  );
}

function IncreaseRow({ increase }: { increase: SellerPriceUpdate }) {
  const [open, setOpen] = useState(false);
  const [asking, setAsking] = useState<'cancel' | 'publish' | null>(null);
  const { canModify } = useAccess(destinations.ventasB2b.key);
  const moves = useIncreaseMoves(increase.id, () => setAsking(null));
  const badge = increaseStatusBadge(increase.status);
  const items = increase.big_supplier_price_update_items ?? [];
  return (
    <li data-testid={`increase-${increase.id}`}>
      <button type="button" className={cn('grid w-full gap-1 px-4 py-3 text-left text-sm hover:bg-slate-50 md:items-center md:gap-3 dark:hover:bg-slate-900', rowGrid)} aria-expanded={open} onClick={() => setOpen(!open)}>
        <span className="font-medium">{increaseName(increase)}</span>
        <span className="text-slate-500">{counted(items.length, 'variante')}</span>
        <span className="text-slate-500">{day(increase.createdAt)}</span>
        <span className="text-slate-500">{increase.scheduledAt ? formatInstant(increase.scheduledAt, 'dd/MM/yyyy HH:mm') : 'Inmediato'}</span>
        <span>
          <Badge variant={badge.variant}>{badge.label}</Badge>
        </span>
        <ChevronDown className={cn('hidden h-4 w-4 text-slate-400 md:block', open && 'rotate-180')} aria-hidden />
      </button>
      {open ? (
        <div className="grid gap-3 border-t border-slate-100 bg-slate-50 px-4 py-3 text-sm dark:border-slate-800 dark:bg-slate-900">
          <DetailList
            details={
              [
                ['ID', increase.id],
                ['Creado', formatDayTime(increase.createdAt) || '-'],
                ['Actualizado', formatDayTime(increase.updatedAt) || '-'],
                ...(increase.publishedAt ? ([['Publicado:', formatDayTime(increase.publishedAt)]] as const) : []),
              ] as const
            }
          />
          {increase.description ? <p className="rounded-md border border-slate-200 bg-white p-2 dark:border-slate-700 dark:bg-slate-950">{increase.description}</p> : null}
          <div>
            <h3 className="mb-2 text-xs font-semibold uppercase text-slate-500">Variantes afectadas ({items.length})</h3>
            <table className="w-full text-left text-sm">
              <thead className="text-xs text-slate-500">
                <tr>
                  <th className="py-1 font-medium">Variante</th>
                  <th className="py-1 text-right font-medium">Costo anterior</th>
                  <th className="py-1 text-right font-medium">Nuevo costo</th>
                  <th className="py-1 text-right font-medium">Mayorista ant.</th>
                  <th className="py-1 text-right font-medium">Nuevo mayorista</th>
                </tr>
              </thead>
              <tbody className="divide-y divide-slate-200 dark:divide-slate-800">
                {items.map((item) => (
                  <tr key={item.id}>
                    <td className="py-1">{itemVariantText(item)}</td>
                    <td className="py-1 text-right">{formatMoney(item.previousBaseCost ?? 0)}</td>
                    <td className={`py-1 text-right font-medium ${priceTone(item.previousBaseCost, item.newBaseCost)}`}>{formatMoney(item.newBaseCost ?? 0)}</td>
                    <td className="py-1 text-right">{formatMoney(item.previousWholesalePrice ?? 0)}</td>
                    <td className={`py-1 text-right font-medium ${priceTone(item.previousWholesalePrice, item.newWholesalePrice)}`}>{formatMoney(item.newWholesalePrice ?? 0)}</td>
                  </tr>
                ))}
              </tbody>
            </table>
          </div>
          {canModify && increase.status === 'draft' ? (
            <div className="flex justify-end gap-2">
              <Button variant="outline" disabled={moves.busy} onClick={() => setAsking('cancel')}>
                Cancelar aumento
              </Button>
              <Button disabled={moves.busy} onClick={() => setAsking('publish')}>
                Publicar
              </Button>
            </div>
          ) : null}
        </div>
      ) : null}
      <ReasonDialog
        open={asking === 'cancel'}
        onOpenChange={(next) => next || setAsking(null)}
        title="Cancelar aumento"
        description="Esta acción no se puede deshacer."
        placeholder="Ej: Error en los precios, Ya no aplica..."
        confirmText="Cancelar aumento"
        busy={moves.busy}
        onConfirm={(reason) => void moves.cancel(reason)}
      />
      <ConfirmDialog
        open={asking === 'publish'}
        onOpenChange={(next) => moves.busy || next || setAsking(null)}
        title="Publicar aumento"
        description="Una vez publicado, los compradores conectados serán notificados y los precios se aplicarán según la configuración de cada uno."
        confirmText="Publicar"
        loading={moves.busy}
        onConfirm={() => void moves.publish()}
      />
    </li>
  );
}

/** Publish or cancel one draft, once at a time; the dialog closes when its call succeeds. */
function useIncreaseMoves(id: string, onDone: () => void) {
  const queryClient = useQueryClient();
  const publication = usePublishPriceIncrease();
  const [busy, setBusy] = useState(false);
  const run = async (write: () => Promise<unknown>) => {
    setBusy(true);
    try {
      await write();
      onDone();
    } finally {
      setBusy(false);
    }
  };
  // The workflow's own toasts tell of its acceptance and of a refusal.
  const publish = useSingleFlight(() => run(() => publication.mutateAsync(id)));
  const cancel = useSingleFlight((reason: string) =>
    run(async () => {
      try {
        await cancelPriceIncrease(id, reason);
      } catch (error) {
        toast({ title: 'Error', description: failureSentence('Ocurrió un error al cancelar el aumento', error), variant: 'destructive' });
        throw error;
      }
      toast({ title: 'Aumento cancelado', variant: 'success' });
      await queryClient.invalidateQueries({ queryKey: [queryKeys.priceUpdates] });
    }),
  );
  return { publish, cancel, busy };
}
