// Mounts the scheme editor and the margin fields over one price of
// 1.000,00, for the end-to-end tests of the real window until the price
// screens that host them exist. The figures beside them are the cost model's.

import { useCallback, useState } from 'react';
import { computePriceCosts, type PriceCosts } from '@/domain/pricing/compute-price-costs';
import { emptyScheme, type PricedScheme } from '@/domain/pricing/price';
import { formatMoney } from '@/lib/format/money';
import { CostSchemeEditor } from '../CostSchemeEditor';
import { ProfitMarginFields, type Margins } from '../ProfitMarginFields';

const figures: [keyof PriceCosts, string][] = [
  ['baseCost', 'Costo base'],
  ['costWithDiscountsWithoutTaxes', 'Costo con descuentos sin impuestos'],
  ['costWithTaxes', 'Costo con impuestos'],
  ['costWithDiscountsWithTaxes', 'Costo con descuentos con impuestos'],
  ['extraDiscountsValue', 'Descuentos extra'],
  ['finalCost', 'Costo final'],
  ['basePrice', 'Precio minorista'],
  ['wholesalerFinalPrice', 'Precio mayorista'],
];

export function CostSchemeHarness() {
  const [price, setPrice] = useState<PricedScheme & Margins>({ ...emptyScheme('1.000,00'), profitMargin: 0, wholesalerProfitMargin: 0 });
  const costs = computePriceCosts(price);
  const changeScheme = useCallback((scheme: PricedScheme & Margins) => setPrice(scheme), []);
  return (
    <main className="min-h-screen bg-slate-100 p-6 dark:bg-slate-900">
      <header className="mb-4">
        <h1 className="text-2xl font-semibold text-slate-900 dark:text-slate-100">Esquema de costos</h1>
        <p className="text-sm text-slate-500 dark:text-slate-400">Impuestos y descuentos sobre un costo base de {formatMoney(costs.baseCost)}</p>
      </header>
      <div className="grid items-start gap-6 lg:grid-cols-[1fr_21rem]">
        <CostSchemeEditor value={price} onChange={changeScheme} />
        <aside className="grid gap-4">
          <section aria-label="Resumen de costos" className="rounded-lg border border-slate-200 bg-white p-4 shadow-sm dark:border-slate-800 dark:bg-slate-950">
            <h2 className="mb-3 text-base font-semibold text-slate-900 dark:text-slate-100">Resumen</h2>
            <dl className="grid gap-1.5 text-sm">
              {figures.map(([key, label]) => (
                <div key={key} className={`flex justify-between gap-4 ${key === 'finalCost' || key === 'basePrice' ? 'font-semibold text-slate-900 dark:text-slate-100' : 'text-slate-600 dark:text-slate-400'}`}>
                  <dt>{label}</dt>
                  <dd data-testid={key} className="whitespace-nowrap tabular-nums">
                    {formatMoney(costs[key])}
                  </dd>
                </div>
              ))}
            </dl>
          </section>
          <section aria-label="Ganancias" className="rounded-lg border border-slate-200 bg-white p-4 shadow-sm dark:border-slate-800 dark:bg-slate-950">
            <ProfitMarginFields
              profitMargin={price.profitMargin}
              wholesalerProfitMargin={price.wholesalerProfitMargin}
              finalCost={costs.finalCost}
              onChange={(margins) => setPrice((current) => ({ ...current, ...margins }))}
            />
          </section>
        </aside>
      </div>
    </main>
  );
}
