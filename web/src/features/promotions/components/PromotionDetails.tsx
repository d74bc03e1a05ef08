// The expanded row: for a coupon its printable-looking card with the Code 128
// code, then the promotion's information and its actions.

import type { ReactNode } from 'react';
import { offerDescriptionLines } from '@/domain/promotions/descriptions';
import type { Coupon, Promotion } from '@/domain/promotions/promotion';
import { formatMoney, parseApiAmount } from '@/lib/format/money';
import type { PromotionKindName } from '@/services/promotions/promotion-reads';
import { Badge } from '@/ui/badge';
import { usageTexts } from '../logic/promotion-form';
import { coveredProductsText, deadlineCell, kindText, promotionTexts } from '../logic/promotion-texts';
import { CouponBarcode } from './CouponBarcode';
import { PromotionActions } from './PromotionActions';

type CouponRow = Coupon & { coupons_buyers_applyings?: { buyerId: string; rel_buyer?: { name?: string | null; lastName?: string | null } | null }[] | null };

function Fact({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div className="grid gap-0.5">
      <dt className="text-xs font-semibold uppercase tracking-wide text-slate-500">{label}</dt>
      <dd className="text-sm">{children}</dd>
    </div>
  );
}

function refundLimitText(promotion: Promotion): string | undefined {
  const limit = parseApiAmount(promotion.configuration?.refundLimit ?? 0);
  return limit > 0 ? formatMoney(limit) : undefined;
}

/** The promotion's terms in words; a kind or terms the page cannot read get the kind's plain label. */
function descriptionOrKind(promotion: Promotion): string[] {
  const lines = offerDescriptionLines(promotion);
  return lines.length > 0 ? lines : [kindText(promotion)];
}

function CouponCard({ coupon, now }: { coupon: Coupon; now: Date }) {
  const isNxM = coupon.discountType === 'productNxM';
  const deadline = deadlineCell(coupon.deadline, now);
  const usage = usageTexts(coupon);
  const products = coveredProductsText(coupon);
  const cap = refundLimitText(coupon);
  return (
    <div data-testid="coupon-card" className="grid w-full max-w-sm gap-3 rounded-xl border-2 border-sky-200 bg-gradient-to-br from-sky-50 to-white p-5 text-slate-800 shadow-sm dark:border-sky-900 dark:from-sky-950 dark:to-slate-950 dark:text-slate-100">
      {isNxM ? (
        <p className="text-center">
          <span className="block text-5xl font-black tracking-tight text-sky-700 dark:text-sky-300">{kindText(coupon)}</span>
          <span className="text-sm text-slate-500">{coupon.isAllVariants ? '(en todos los productos)' : '(en productos seleccionados)'}</span>
        </p>
      ) : (
        <div className="grid gap-1 text-sm">
          <span className="font-semibold">Tipo de descuento:</span>
          {descriptionOrKind(coupon).map((line) => (
            <span key={line}>{line}</span>
          ))}
        </div>
      )}
      <p className="text-sm">
        <span className="font-semibold">Código: </span>
        <span className="font-mono">{coupon.code}</span>
      </p>
      <div className="border-t-2 border-dashed border-slate-300 dark:border-slate-700" aria-hidden />
      <div className="flex justify-center rounded-md bg-white p-2">
        <CouponBarcode code={coupon.code} />
      </div>
      <dl className="grid gap-1 text-sm">
        {deadline.text !== '---' && <p><span className="font-semibold">Fecha límite: </span>{deadline.text}</p>}
        {products && <p><span className="font-semibold">Productos a los cuales aplica el cupón: </span>{products}</p>}
        {cap && <p><span className="font-semibold">Tope de descuento: </span>{cap}</p>}
        {usage && (
          <>
            <p><span className="font-semibold">Límite de uso: </span>{usage.limit}</p>
            <p><span className="font-semibold">Usos disponibles: </span>{usage.available}</p>
          </>
        )}
      </dl>
    </div>
  );
}

export function PromotionDetails({ kind, promotion, now }: { kind: PromotionKindName; promotion: Promotion; now: Date }) {
  const texts = promotionTexts[kind];
  const deadline = deadlineCell(promotion.deadline, now);
  const usage = usageTexts(promotion, texts.noun);
  const products = coveredProductsText(promotion);
  const cap = refundLimitText(promotion);
  const buyers = kind === 'coupon' ? ((promotion as CouponRow).coupons_buyers_applyings ?? []) : [];
  return (
    <div className="grid gap-4 border-t border-slate-200 px-4 py-4 dark:border-slate-800">
      <div className="flex flex-wrap gap-6">
        {kind === 'coupon' && <CouponCard coupon={promotion as Coupon} now={now} />}
        <dl className="grid flex-1 content-start gap-3 sm:grid-cols-2">
          <Fact label={texts.labels.name}>{promotion.name}</Fact>
          <Fact label={texts.labels.state}>
            <Badge variant={promotion.isActive ? 'success' : 'secondary'}>{texts.active(promotion.isActive)}</Badge>
          </Fact>
          <Fact label={texts.labels.kind}>{kindText(promotion)}</Fact>
          {promotion.discountType !== 'productNxM' && <Fact label={texts.labels.description}>{descriptionOrKind(promotion).join(' ')}</Fact>}
          {cap && <Fact label="Tope de descuento:">{cap}</Fact>}
          {deadline.text !== '---' && <Fact label="Fecha límite:">{deadline.text}</Fact>}
          {usage && <Fact label="Límite de uso:">{usage.limit}</Fact>}
          {usage && <Fact label="Usos disponibles:">{usage.available}</Fact>}
          {products && <Fact label={texts.labels.products}>{products}</Fact>}
          {kind === 'coupon' && (
            <Fact label="Clientes a los que aplica este cupón:">
              {(promotion as Coupon).isAllBuyer || buyers.length === 0 ? 'Todos los clientes' : buyers.map((link) => [link.rel_buyer?.name, link.rel_buyer?.lastName].filter(Boolean).join(' ')).join(', ')}
            </Fact>
          )}
        </dl>
      </div>
      <PromotionActions kind={kind} promotion={promotion} />
    </div>
  );
}
