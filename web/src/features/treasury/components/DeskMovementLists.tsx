// The "Ingresos:" and "Egresos:" lists of a desk, open or closed: one card
// per group with its total and a row per payment method.

import { useMemo } from 'react';
import { deskMovements, isReadableAmount, type MovementCard, type MovementGroup } from '@/domain/treasury/desk-movements';
import type { CashDesk } from '@/services/treasury/cash-desks';
import { Alert, AlertDescription } from '@/ui/alert';
import { LeftOutNotice } from '@/ui/LeftOutNotice';
import { Accordion, AccordionContent, AccordionItem, AccordionTrigger } from '@/ui/cards';
import { cn } from '@/ui/cn';
import { signedMoney } from '../logic/desk-texts';

export function DeskMovementLists({ desk, withRefunds }: { desk: CashDesk; withRefunds: boolean }) {
  const movements = useMemo(() => deskMovements(desk.treasury_cash_desk_records, desk.openAmount, { withRefunds }), [desk, withRefunds]);
  // A desk whose movements did not arrive (no list, or none readable) has sums nobody knows: none is shown as 0.
  const records = desk.treasury_cash_desk_records;
  if (!Array.isArray(records) || (records.length > 0 && movements.leftOut === records.length)) {
    return (
      <Alert variant="warning" data-testid="left-out">
        <AlertDescription>No se muestran los movimientos de la caja: llegaron incompletos del servidor.</AlertDescription>
      </Alert>
    );
  }
  return (
    <>
      <LeftOutNotice count={movements.leftOut} one="movimiento" many="movimientos" className="mb-2" />
      <Accordion type="multiple" defaultValue={['income', 'expenses']} className="grid gap-2">
        <AccordionItem value="income" data-testid="desk-income">
          <AccordionTrigger className="text-base font-semibold">Ingresos:</AccordionTrigger>
          <AccordionContent>
            <div className="grid gap-3 md:grid-cols-2">
              {movements.income.map((group) => (
                <GroupCard key={group.key} group={group} />
              ))}
              <div className="flex items-center justify-between rounded-lg border border-sky-200 bg-sky-50 px-4 py-3 text-sm dark:border-sky-900 dark:bg-sky-950" data-testid="desk-opening">
                <span className="font-semibold">Apertura de caja</span>
                <span className="font-semibold tabular-nums">{isReadableAmount(desk.openAmount) ? signedMoney(movements.openingCents) : '-'}</span>
              </div>
            </div>
          </AccordionContent>
        </AccordionItem>
        <AccordionItem value="expenses" data-testid="desk-expenses">
          <AccordionTrigger className="text-base font-semibold">Egresos:</AccordionTrigger>
          <AccordionContent>
            <div className="grid gap-3 md:grid-cols-2">
              {movements.expenses.map((group) => (
                <GroupCard key={group.key} group={group} />
              ))}
            </div>
          </AccordionContent>
        </AccordionItem>
      </Accordion>
    </>
  );
}

function GroupCard({ group }: { group: MovementGroup }) {
  return (
    <section className="rounded-lg border border-slate-200 bg-white p-4 dark:border-slate-800 dark:bg-slate-950" data-testid={`desk-group-${group.key}`}>
      <header className="mb-2 flex items-baseline justify-between gap-2">
        <h3 className="text-sm font-semibold text-slate-900 dark:text-slate-100">{group.title}</h3>
        <span className={cn('text-sm font-semibold tabular-nums', group.totalCents < 0 && 'text-red-600 dark:text-red-400')}>Total: {signedMoney(group.totalCents)}</span>
      </header>
      <div className="grid gap-3">
        {group.cards.map((card, index) => (
          <MethodTable key={card.title ?? index} card={card} />
        ))}
      </div>
    </section>
  );
}

function MethodTable({ card }: { card: MovementCard }) {
  return (
    <div>
      {card.title && <h4 className="mb-1 text-xs font-medium uppercase text-slate-500">{card.title}</h4>}
      <table className="w-full text-sm">
        <thead>
          <tr className="border-b border-slate-100 text-left text-xs text-slate-500 dark:border-slate-800">
            <th className="py-1 font-medium">Tipo</th>
            <th className="py-1 text-right font-medium">Total</th>
          </tr>
        </thead>
        <tbody>
          {card.rows.length === 0 ? (
            <tr>
              <td colSpan={2} className="py-2 text-center text-xs text-slate-500">
                {card.emptyText}
              </td>
            </tr>
          ) : (
            card.rows.map((row) => (
              <tr key={row.method} className="border-b border-slate-50 last:border-0 dark:border-slate-900">
                <td className="py-1">{row.method}</td>
                <td className="py-1 text-right tabular-nums">{signedMoney(row.cents)}</td>
              </tr>
            ))
          )}
        </tbody>
      </table>
    </div>
  );
}
