// "/cupones" and "/cupones/ofertas": the promotions, newest first, filtered in
// the drawer; a row opens to its details.

import { ChevronDown, Copy } from 'lucide-react';
import { useMemo, useState } from 'react';
import { useNavigate } from 'react-router';
import { useAccess } from '@/app/access/use-access';
import type { Coupon, Promotion } from '@/domain/promotions/promotion';
import { promotionKinds } from '@/lib/enums';
import { useCoupons, useOffers, type PromotionKindName } from '@/services/promotions/promotion-reads';
import { AddButton } from '@/ui/AddButton';
import { MessageAlert } from '@/ui/alert';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { cn } from '@/ui/cn';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { withPickedBuyers } from '@/ui/filters/BuyersFilterField';
import { ChooserField } from '@/ui/filters/ChooserField';
import { CheckList, DayRange } from '@/ui/filters/drawer-fields';
import { FilterBar, FilterDrawer } from '@/ui/filters/FilterDrawer';
import { usePagedListFilters } from '@/ui/filters/use-list-filters';
import { Input } from '@/ui/input';
import { ListFaces } from '@/ui/ListFaces';
import { ListPager } from '@/ui/ListPager';
import { BuyerPicker } from '@/ui/pickers/BuyerPicker';
import { EmptyFace } from '@/ui/ResultFaces';
import { toast } from '@/lib/toast/toast-queue';
import { emptyListFilters, listChips, listReadFilters, type ListFilterValues } from '../logic/promotion-filters';
import { deadlineCell, kindText, promotionTexts } from '../logic/promotion-texts';
import { PromotionDetails } from './PromotionDetails';

const couponColumns = 'grid grid-cols-[minmax(0,2fr)_minmax(0,1.4fr)_minmax(0,1.6fr)_minmax(0,1.2fr)_minmax(0,0.8fr)_2rem] items-center gap-3';
const offerColumns = 'grid grid-cols-[minmax(0,2fr)_minmax(0,1.6fr)_minmax(0,1.2fr)_minmax(0,0.8fr)_2rem] items-center gap-3';

async function copyCode(code: string) {
  try {
    await navigator.clipboard.writeText(code);
    toast({ title: 'Código copiado', description: `El código ${code} se copió al portapapeles.`, variant: 'success' });
  } catch {
    toast({ title: 'Error!', description: 'No se pudo copiar el código.', variant: 'destructive' });
  }
}

function PromotionRow({ kind, promotion, open, onToggle, now }: { kind: PromotionKindName; promotion: Promotion; open: boolean; onToggle: () => void; now: Date }) {
  const texts = promotionTexts[kind];
  const deadline = deadlineCell(promotion.deadline, now);
  return (
    <li data-testid="promotion-row" className="rounded-lg border border-slate-200 bg-white shadow-sm dark:border-slate-800 dark:bg-slate-950">
      <div role="button" tabIndex={0} aria-expanded={open} onClick={onToggle} onKeyDown={(event) => (event.key === 'Enter' || event.key === ' ') && (event.preventDefault(), onToggle())} className={cn(kind === 'coupon' ? couponColumns : offerColumns, 'cursor-pointer px-4 py-3 text-sm')}>
        <span className="font-medium">{promotion.name}</span>
        {kind === 'coupon' && (
          <span className="flex items-center gap-1 font-mono text-xs">
            <span data-testid="coupon-code">{(promotion as Coupon).code}</span>
            <Button
              size="icon"
              variant="ghost"
              className="h-7 w-7"
              aria-label="Copiar código"
              onClick={(event) => {
                event.stopPropagation();
                void copyCode((promotion as Coupon).code);
              }}
            >
              <Copy className="h-3.5 w-3.5" aria-hidden />
            </Button>
          </span>
        )}
        <span>{kindText(promotion)}</span>
        <span className="flex items-center gap-2">
          {deadline.text}
          {deadline.expired && <Badge variant="destructive-outline">Expirado</Badge>}
        </span>
        <span>
          <Badge variant={promotion.isActive ? 'success' : 'secondary'}>{texts.active(promotion.isActive)}</Badge>
        </span>
        <ChevronDown className={cn('h-4 w-4 transition-transform', open && 'rotate-180')} aria-hidden />
      </div>
      {open && <PromotionDetails kind={kind} promotion={promotion} now={now} />}
    </li>
  );
}

function PromotionsPage({ kind }: { kind: PromotionKindName }) {
  const texts = promotionTexts[kind];
  const navigate = useNavigate();
  const { canModify } = useAccess(texts.accessKey);
  const [openId, setOpenId] = useState<string | null>(null);
  const [picking, setPicking] = useState(false);
  const filters = usePagedListFilters<ListFilterValues>(emptyListFilters);
  const read = useMemo(() => listReadFilters(kind, filters.applied), [kind, filters.applied]);
  const coupons = useCoupons(read, { enabled: kind === 'coupon' });
  const offers = useOffers(read, { enabled: kind === 'offer' });
  const list = kind === 'coupon' ? coupons : offers;
  filters.restartOnChange(list);
  const chips = listChips(filters.applied);
  const draft = filters.draft;
  const now = new Date();
  const create = () => navigate(`${texts.path}/crear`);

  return (
    <div className="mx-auto grid max-w-6xl gap-4 p-6">
      <Breadcrumbs items={[{ name: 'Home', path: '/' }, { name: texts.title, path: texts.path }]} />
      <PageHeader
        title={texts.title}
        infoTitle={texts.title}
        infoBody={texts.info}
        actions={canModify && <AddButton onClick={create}>{texts.create}</AddButton>}
      />
      <FilterBar filters={filters} chips={chips} />
      <ListFaces
        list={list}
        failure={<MessageAlert message={texts.readFailure} />}
        empty={<EmptyFace title={texts.emptyTitle} text={texts.emptyText} action={canModify && <Button onClick={create}>{texts.create}</Button>} />}
      >
        <div className={cn(kind === 'coupon' ? couponColumns : offerColumns, 'px-4 text-xs font-semibold uppercase tracking-wide text-slate-500')}>
          <span>Nombre</span>
          {kind === 'coupon' && <span>Código</span>}
          <span>Tipo</span>
          <span>Vencimiento</span>
          <span>Estado</span>
          <span />
        </div>
        <ul className="grid gap-2">
          {list.items.map((promotion) => (
            <PromotionRow key={promotion.id} kind={kind} promotion={promotion} now={now} open={openId === promotion.id} onToggle={() => setOpenId(openId === promotion.id ? null : promotion.id)} />
          ))}
        </ul>
        {list.totalPages > 1 && <ListPager pagination={list} />}
      </ListFaces>

      <FilterDrawer open={filters.open} onOpenChange={filters.setOpen} onApply={filters.apply}>
        <Input squared label="Nombre" placeholder={texts.namePlaceholder} value={draft.name} onChange={(event) => filters.updateDraft('name', event.target.value)} />
        {kind === 'coupon' && <Input squared label="Código" placeholder="Buscar un cupón por código..." value={draft.code} onChange={(event) => filters.updateDraft('code', event.target.value)} />}
        <Input squared label="ID" placeholder="Buscar por ID..." value={draft.id} onChange={(event) => filters.updateDraft('id', event.target.value)} />
        <CheckList title={texts.kindFilter} choices={promotionKinds} checked={draft.kinds} onChange={(values) => filters.updateDraft('kinds', values)} />
        {kind === 'coupon' && (
          <ChooserField title="Clientes" buttonText="Seleccionar clientes" chosen={draft.buyers} onRemove={(id) => filters.updateDraft('buyers', draft.buyers.filter((entry) => entry.id !== id))} onOpen={() => setPicking(true)} />
        )}
        <DayRange title={texts.deadlineFilter} words={['Vencimiento desde', 'Vencimiento hasta']} from={draft.deadlineFrom} to={draft.deadlineTo} onFrom={(day) => filters.updateDraft('deadlineFrom', day)} onTo={(day) => filters.updateDraft('deadlineTo', day)} />
        <DayRange title={texts.createdFilter} words={['Creación desde', 'Creación hasta']} from={draft.createdFrom} to={draft.createdTo} onFrom={(day) => filters.updateDraft('createdFrom', day)} onTo={(day) => filters.updateDraft('createdTo', day)} />
      </FilterDrawer>
      {kind === 'coupon' && (
        <BuyerPicker open={picking} onOpenChange={setPicking} held={draft.buyers} onApply={(buyers) => filters.updateDraft('buyers', withPickedBuyers(draft.buyers, buyers))} />
      )}
    </div>
  );
}

export const CouponsPage = () => <PromotionsPage kind="coupon" />;
export const OffersPage = () => <PromotionsPage kind="offer" />;
