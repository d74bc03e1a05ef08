// "/caja/cajas-cerradas": the closed desks, newest closing first, optionally
// of one shop; each row opens that desk's movements.

import { Fragment, useEffect, useState } from 'react';
import { ChevronDown } from 'lucide-react';
import { formatInstant } from '@/lib/format/dates';
import { assignedWarehouseIds, useActiveWarehouses } from '@/services/catalog/warehouses';
import type { Operator } from '@/services/graphql/query-params';
import { whereBoth } from '@/services/graphql/query-params';
import { useUser } from '@/services/session/auth-store';
import { useCashDesks, type CashDesk } from '@/services/treasury/cash-desks';
import { MessageAlert } from '@/ui/alert';
import { Button } from '@/ui/button';
import { cn } from '@/ui/cn';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { EmptyState } from '@/ui/empty-state';
import { SpinnerBox } from '@/ui/feedback';
import { SelectField } from '@/ui/fields';
import { ListPager } from '@/ui/ListPager';
import { closedAtPattern, deskAmount } from '../logic/desk-texts';
import { closedDesksFilterStore } from '../stores/closed-desks-filter';
import { DeskMovementLists } from './DeskMovementLists';
import { LeftOutNotice } from '@/ui/LeftOutNotice';
import { destinations } from '@/lib/destinations';

const crumbs = [
  { name: 'Home', path: '/' },
  { name: 'Tesorería', path: destinations.caja.href() },
  { name: 'Cajas cerradas', path: destinations.cajaCajasCerradas.href() },
];

/** Closed desks of the chosen shop; with none chosen, of every shop the user may see. */
function useClosedDesks(warehouseId: string) {
  const assigned = assignedWarehouseIds(useUser());
  const operators: Operator[] = [
    ...whereBoth('status', '_eq', '$status', 'closed', 'String'),
    ...(warehouseId
      ? whereBoth('warehouseId', '_eq', '$warehouseId', warehouseId, 'String')
      : assigned
        ? whereBoth('warehouseId', '_in', '$warehouseIds', assigned, '[String!]')
        : []),
  ];
  return useCashDesks({ operators, extraKey: ['closed', warehouseId || assigned || 'all'], withMovements: true });
}

export function ClosedCashDesksPage() {
  const warehouseId = closedDesksFilterStore((state) => state.warehouseId);
  const setWarehouseId = closedDesksFilterStore((state) => state.setWarehouseId);
  const shops = useActiveWarehouses();
  const list = useClosedDesks(warehouseId);
  const { jump } = list;
  useEffect(() => jump(1), [warehouseId, jump]);
  return (
    <div className="mx-auto w-full max-w-6xl p-6">
      <Breadcrumbs items={crumbs} />
      <PageHeader title="Cajas cerradas" />
      <div className="mb-4 flex flex-wrap items-end gap-3">
        <span className="pb-2 text-sm font-medium">Filtros:</span>
        <div className="w-64">
          <SelectField
            id="closed-desks-shop"
            placeholder="Seleccione un local..."
            options={(shops.data ?? []).map((shop) => ({ value: shop.id, label: shop.name }))}
            value={warehouseId}
            onChange={setWarehouseId}
          />
        </div>
        {warehouseId && (
          <Button variant="outline" onClick={() => setWarehouseId('')}>
            Limpiar filtros
          </Button>
        )}
      </div>
      {list.query.isLoading ? (
        <SpinnerBox />
      ) : list.query.isError ? (
        <MessageAlert message="Error al cargar las cajas cerradas" />
      ) : list.items.length === 0 && list.leftOut === 0 ? (
        <EmptyState title="No se encontraron cajas cerradas..." />
      ) : (
        <>
          <LeftOutNotice count={list.leftOut} one="caja" many="cajas" feminine className="mb-3" />
          <ClosedDesksTable desks={list.items} />
        </>
      )}
      <ListPager pagination={list} className="mt-3" />
    </div>
  );
}

function ClosedDesksTable({ desks }: { desks: CashDesk[] }) {
  const [openId, setOpenId] = useState<string | null>(null);
  return (
    <div className="overflow-x-auto rounded-lg border border-slate-200 bg-white dark:border-slate-800 dark:bg-slate-950">
      <table className="w-full text-sm" data-testid="closed-desks">
        <thead>
          <tr className="border-b border-slate-200 text-left text-xs uppercase text-slate-500 dark:border-slate-800">
            <th className="px-4 py-2 font-medium">Fecha</th>
            <th className="px-4 py-2 font-medium">Local</th>
            <th className="px-4 py-2 text-right font-medium">Monto de apertura</th>
            <th className="px-4 py-2 text-right font-medium">Monto de cierre</th>
            <th className="px-4 py-2 text-right font-medium">Ingresos</th>
            <th className="px-4 py-2 text-right font-medium">Egresos</th>
            <th className="w-8" />
          </tr>
        </thead>
        <tbody>
          {desks.map((desk) => {
            const open = openId === desk.id;
            const closing = deskAmount(desk.closedAmount);
            return (
              <Fragment key={desk.id}>
                <tr
                  className="cursor-pointer border-b border-slate-100 hover:bg-slate-50 dark:border-slate-800 dark:hover:bg-slate-900"
                  data-testid={`closed-desk-${desk.id}`}
                  aria-expanded={open}
                  tabIndex={0}
                  onClick={() => setOpenId(open ? null : desk.id)}
                  onKeyDown={(event) => {
                    if (event.key === 'Enter' || event.key === ' ') {
                      event.preventDefault();
                      setOpenId(open ? null : desk.id);
                    }
                  }}
                >
                  <td className="px-4 py-2">{formatInstant(desk.closedAt, closedAtPattern)}</td>
                  <td className="px-4 py-2">{desk.rel_warehouse?.name ?? '-'}</td>
                  <td className="whitespace-nowrap px-4 py-2 text-right tabular-nums">{deskAmount(desk.openAmount).text}</td>
                  <td className={cn('whitespace-nowrap px-4 py-2 text-right font-semibold tabular-nums', closing.negative ? 'text-red-600 dark:text-red-400' : 'text-emerald-600 dark:text-emerald-400')} data-testid="closing-amount">
                    {closing.text}
                  </td>
                  <td className="whitespace-nowrap px-4 py-2 text-right tabular-nums">{deskAmount(desk.creditAmount).text}</td>
                  <td className="whitespace-nowrap px-4 py-2 text-right tabular-nums">{deskAmount(desk.debitAmount).text}</td>
                  <td className="px-2">
                    <ChevronDown className={cn('h-4 w-4 text-slate-400', open && 'rotate-180')} aria-hidden />
                  </td>
                </tr>
                {open && (
                  <tr className="border-b border-slate-100 bg-slate-50 dark:border-slate-800 dark:bg-slate-900">
                    <td colSpan={7} className="px-4 py-3">
                      <DeskMovementLists desk={desk} withRefunds={false} />
                    </td>
                  </tr>
                )}
              </Fragment>
            );
          })}
        </tbody>
      </table>
    </div>
  );
}
