// One supplier price of a variant: its name, the pending dot while a change
// of it is being applied, and the three blocks of costs and selling prices.

import type { ReactNode } from 'react';
import type { Price } from '@/domain/pricing/price';
import { formatMoney } from '@/lib/format/money';
import { priceEntityKey } from '@/services/pricing/price-writes';
import { useIsEntityPending } from '@/services/workflows/workflow-registry';
import { percentText } from '@/features/pricing/editor/percent-text';
import { priceBlocks } from '../../logic/price-blocks';

function Figure({ label, note, value, strong = false, testId }: { label: string; note?: string; value: ReactNode; strong?: boolean; testId?: string }) {
  return (
    <div className={`flex items-baseline justify-between gap-3 ${strong ? 'font-semibold' : ''}`}>
      <span>
        {label}
        {note && <span className="block text-xs font-normal text-slate-500">{note}</span>}
      </span>
      <span className="whitespace-nowrap tabular-nums" data-testid={testId}>
        {value}
      </span>
    </div>
  );
}

function Block({ title, children }: { title: string; children: ReactNode }) {
  return (
    <section className="grid content-start gap-1.5 rounded-md bg-slate-50 p-3 text-sm dark:bg-slate-900">
      <h5 className="font-medium text-slate-900 dark:text-slate-100">{title}</h5>
      {children}
    </section>
  );
}

export function PendingDot() {
  return (
    <span className="inline-flex items-center gap-1 text-xs font-medium text-amber-700" role="status">
      <span className="h-2 w-2 rounded-full bg-amber-500" aria-hidden />
      Procesando…
    </span>
  );
}

export function PriceCard({ price }: { price: Price }) {
  const pending = useIsEntityPending(priceEntityKey(price.id));
  const blocks = priceBlocks(price);
  const margin = percentText(blocks.profitMargin);
  const wholesale = percentText(blocks.wholesalerProfitMargin);
  return (
    <article className="grid gap-2 rounded-lg border border-slate-200 p-3 dark:border-slate-800" data-testid="price-card" data-price-id={price.id}>
      <header className="flex items-center justify-between gap-2">
        <h4 className="font-semibold">{price.rel_supplier?.name ?? 'Proveedor'}</h4>
        {pending && <PendingDot />}
      </header>
      <div className="grid gap-2 lg:grid-cols-3">
        <Block title="Costos">
          <Figure label="Costo base" value={formatMoney(blocks.baseCost)} />
          <Figure label="Costo con descuentos" note="(antes de aplicar impuestos)" value={formatMoney(blocks.beforeTaxes)} />
          <Figure label="Costo con impuestos aplicados" value={formatMoney(blocks.withTaxes)} />
          <Figure label="Costo con descuentos" note="(luego de aplicar impuestos)" value={formatMoney(blocks.afterTaxes)} />
          <Figure label="Descuentos extra" value={`- ${formatMoney(blocks.extraDiscounts)}`} />
          <Figure label="Costo final" value={formatMoney(blocks.finalCost)} strong testId="final-cost" />
        </Block>
        <Block title="Precios minoristas">
          <Figure label="Porcentaje de ganancia minorista" value={`${margin}%`} />
          <Figure label="Precio final minorista" note={`(Costo final + ${margin}% de ganancia)`} value={formatMoney(blocks.basePrice)} strong testId="retail-price" />
        </Block>
        <Block title="Precios mayoristas">
          <Figure label="Porcentaje de ganancia mayorista" value={`${wholesale}%`} />
          <Figure label="Precio final mayorista" note={`(Costo final + ${wholesale}% de ganancia)`} value={formatMoney(blocks.wholesalerFinalPrice)} strong testId="wholesale-price" />
        </Block>
      </div>
    </article>
  );
}
