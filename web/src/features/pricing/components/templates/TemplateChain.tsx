// A template's cost chain, stage by stage, as its card opens it.

import type { ReactNode } from 'react';
import type { StageGroup } from '@/domain/pricing/cost-chain';
import { formatMoney } from '@/lib/format/money';
import { percentText } from '@/features/pricing/editor/percent-text';
import type { TemplateFigures } from '../../logic/template-figures';

function Line({ label, amount, sign, strong = false }: { label: ReactNode; amount: number; sign?: '-' | '+'; strong?: boolean }) {
  return (
    <div className={`flex justify-between gap-4 ${strong ? 'font-semibold' : 'text-slate-700 dark:text-slate-300'}`}>
      <span>{label}</span>
      <span className="whitespace-nowrap tabular-nums">
        {sign ? `${sign} ` : ''}
        {formatMoney(amount)}
      </span>
    </div>
  );
}

function DiscountGroups({ title, groups }: { title: string; groups: StageGroup[] }) {
  if (groups.length === 0) return null;
  return (
    <section className="grid gap-1">
      <h4 className="font-medium">{title}</h4>
      {groups.map((group) => (
        <div key={group.group} className="grid gap-1 border-l-2 border-slate-200 pl-3 dark:border-slate-700">
          {group.rows.map(({ entry, amount }) => (
            <Line key={entry.id} label={`${entry.name} (${percentText(entry.percentage)}%)`} amount={amount} sign="-" />
          ))}
          <Line label="Subtotal" amount={group.subtotal} strong />
        </div>
      ))}
    </section>
  );
}

export function TemplateChain({ figures }: { figures: TemplateFigures }) {
  return (
    <div className="grid gap-3 text-sm" data-testid="template-chain">
      <Line label="Costo Base" amount={figures.baseCost} strong />
      <DiscountGroups title="Descuentos (sin impuestos) aplicados:" groups={figures.beforeTaxes} />
      {figures.taxes && (
        <section className="grid gap-1">
          <h4 className="font-medium">Impuestos aplicados:</h4>
          <div className="grid gap-1 border-l-2 border-slate-200 pl-3 dark:border-slate-700">
            {figures.taxes.rows.map(({ entry, amount }) => (
              <Line key={entry.id} label={`${entry.name} (${percentText(entry.percentage)}%)`} amount={amount} sign="+" />
            ))}
            <Line label="Subtotal con impuestos" amount={figures.taxes.subtotal} strong />
          </div>
        </section>
      )}
      <DiscountGroups title="Descuentos (con impuestos) aplicados:" groups={figures.afterTaxes} />
      {figures.extras.length > 0 && (
        <section className="grid gap-1">
          <h4 className="font-medium">Descuentos extra:</h4>
          {figures.extras.map((group) => (
            <div key={group.group} className="grid gap-1 border-l-2 border-slate-200 pl-3 dark:border-slate-700">
              {group.rows.map(({ entry, amount }) => (
                <div key={entry.id} className="grid gap-0.5">
                  <Line label={`${entry.name} (${percentText(entry.percentage)}%)`} amount={amount} sign="-" />
                  {entry.taxes.length > 0 && (
                    <div className="pl-3 text-xs text-slate-500">
                      <span>Impuestos aplicados:</span>{' '}
                      {entry.taxes.map((tax) => `${tax.name} ${percentText(tax.percentage)}%`).join(', ')}
                    </div>
                  )}
                </div>
              ))}
              <p className="text-xs text-slate-500">
                Aplicado sobre: {group.stageName} ({formatMoney(group.base)})
              </p>
              <Line label="Subtotal" amount={group.subtotal} sign="-" strong />
            </div>
          ))}
        </section>
      )}
      <div className="border-t border-slate-200 pt-2 dark:border-slate-700">
        <Line label="Costo Final" amount={figures.finalCost} strong />
      </div>
    </div>
  );
}
