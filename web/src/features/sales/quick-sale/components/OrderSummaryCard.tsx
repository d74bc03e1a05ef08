// "Resumen de la orden:" of the counter (with "Ir a pagar") and of the
// payment and invoice sections (with the surcharges).

import type { ReactNode } from 'react';
import { formatMoney } from '@/lib/format/money';
import { Panel } from '@/ui/panel';
import type { QuickSaleTab } from '../logic/quick-sale-tab';
import { orderSummary } from '../logic/order-summary';

function Row({ label, value, strong = false, testId }: { label: string; value: ReactNode; strong?: boolean; testId?: string }) {
  return (
    <div className={strong ? 'flex justify-between border-t border-slate-200 pt-2 text-base font-semibold dark:border-slate-800' : 'flex justify-between text-sm'}>
      <span>{label}</span>
      <span data-testid={testId}>{value}</span>
    </div>
  );
}

export function OrderSummaryCard({ tab, withSurcharges, children }: { tab: QuickSaleTab; withSurcharges: boolean; children?: ReactNode }) {
  const order = tab.order();
  const figures = orderSummary(order, { withSurcharges });
  return (
    <Panel title="Resumen de la orden:">
      <div className="grid gap-2" data-testid="order-summary">
        <Row label="Cupones aplicados:" value={figures.couponCount} testId="summary-coupons" />
        <Row label="Subtotal:" value={formatMoney(figures.subtotal)} testId="summary-subtotal" />
        <Row label="Descuentos:" value={<span className={figures.discounts < 0 ? 'text-emerald-700' : undefined}>{formatMoney(figures.discounts)}</span>} testId="summary-discounts" />
        {withSurcharges && <Row label="Recargos:" value={formatMoney(figures.surcharges)} testId="summary-surcharges" />}
        <Row label="Total:" value={formatMoney(figures.total)} strong testId="summary-total" />
      </div>
      {children && <div className="mt-4 grid gap-2">{children}</div>}
    </Panel>
  );
}
