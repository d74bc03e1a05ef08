// "/clientes/deudores": clients who owe, largest debt first, with their debt
// orders and initial debts and the "Deuda del cliente" PDF.

import { ChevronDown, ExternalLink } from 'lucide-react';
import { useMemo, useState } from 'react';
import { useNavigate } from 'react-router';
import { ClientDebtDocument, buildClientDebtInput } from '@/services/export/documents/client-debt-document';
import { usePdfAction } from '@/services/export/pdf/use-pdf-action';
import { formatInstant } from '@/lib/format/dates';
import { formatMoney, parseApiAmount } from '@/lib/format/money';
import { fullName, type Buyer } from '@/services/people/buyer';
import { useBuyerSearch } from '@/services/people/use-buyer-search';
import { useDebtorBuyers } from '@/services/people/use-buyers';
import { useUser } from '@/services/session/auth-store';
import { MessageAlert } from '@/ui/alert';
import { Button } from '@/ui/button';
import { cn } from '@/ui/cn';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { DropdownMenu, DropdownMenuContent, DropdownMenuItem, DropdownMenuLabel, DropdownMenuSeparator, MoreOptionsTrigger } from '@/ui/dropdown-menu';
import { SpinnerBox } from '@/ui/feedback';
import { SearchByTypeBox } from '@/ui/SearchByTypeBox';
import { debtOrders, debtorsOf, documentInitialDebts, documentOrders, openInitialDebts, type Debtor } from '../logic/debtors';
import { ClientInfo } from './ClientInfo';
import { EmptyFace } from '@/ui/ResultFaces';
import { LeftOutNotice } from '@/ui/LeftOutNotice';
import { destinations } from '@/lib/destinations';
import { WindowedRows } from '@/ui/windowed/WindowedRows';

const columns = 'grid grid-cols-[minmax(0,2fr)_minmax(0,1fr)_minmax(0,1fr)_minmax(0,1fr)_24px] items-center gap-3';
const info = 'Aquí puedes ver todos los clientes que tienen deudas pendientes, ya sea por órdenes o deudas iniciales.';

function DebtPdfMenu({ buyer }: { buyer: Buyer }) {
  const businessName = useUser()?.businessName ?? '';
  const { busy, run } = usePdfAction();
  return (
    <DropdownMenu>
      <MoreOptionsTrigger busy={busy} />
      <DropdownMenuContent>
        <DropdownMenuLabel>Descargar PDF</DropdownMenuLabel>
        <DropdownMenuSeparator />
        <DropdownMenuItem disabled={busy} onSelect={() => void run(() => ClientDebtDocument(buildClientDebtInput(buyer, businessName, documentOrders(buyer), documentInitialDebts(buyer))))}>
          Deuda del cliente
        </DropdownMenuItem>
      </DropdownMenuContent>
    </DropdownMenu>
  );
}

type DebtRow = { id: string; cells: string[]; target: string };

function DebtTable({ title, count, headers, openLabel, rows, onOpen }: { title: string; count: string; headers: string[]; openLabel: string; rows: DebtRow[]; onOpen: (target: string) => void }) {
  return (
    <div>
      <p className="mb-2 font-semibold">
        {title} <span className="font-normal text-slate-500">{count}</span>
      </p>
      <table className="w-full text-left">
        <thead className="text-xs text-slate-500">
          <tr>
            {headers.map((header) => (
              <th key={header}>{header}</th>
            ))}
            <th />
          </tr>
        </thead>
        <tbody>
          {rows.map((row) => (
            <tr key={row.id} className="border-t border-slate-100 dark:border-slate-800">
              {row.cells.map((cell, index) => (
                <td key={index} className="py-1">
                  {cell}
                </td>
              ))}
              <td>
                <Button size="icon" variant="ghost" aria-label={openLabel} onClick={() => onOpen(row.target)}>
                  <ExternalLink className="h-4 w-4" />
                </Button>
              </td>
            </tr>
          ))}
        </tbody>
      </table>
    </div>
  );
}

// Whether a card is unfolded is the page's: a card scrolled out of view is not drawn, and comes back as it was left.
function DebtorCard({ debtor, open, onToggle }: { debtor: Debtor; open: boolean; onToggle: (id: string) => void }) {
  const navigate = useNavigate();
  const { buyer } = debtor;
  const orders = debtOrders(buyer);
  const debts = openInitialDebts(buyer);
  return (
    // The space between cards is the row's own, so that the list can measure it.
    <li className="pb-2 last:pb-0">
      <div className="rounded-lg border border-slate-200 bg-white edge-raised dark:border-slate-800 dark:bg-slate-950">
        <button type="button" aria-expanded={open} onClick={() => onToggle(buyer.id)} className={cn(columns, 'w-full px-4 py-3 text-left text-sm')}>
          <span className="font-medium">{fullName(buyer)}</span>
          <span>{formatMoney(debtor.debtFromInitialDebts)}</span>
          <span>{formatMoney(debtor.debtFromOrders)}</span>
          <span className="font-semibold text-red-600">{formatMoney(debtor.totalDebt)}</span>
          <ChevronDown className={cn('h-4 w-4 transition-transform', open && 'rotate-180')} aria-hidden />
        </button>
        {open && (
          <div className="grid gap-4 border-t border-slate-200 px-4 py-4 text-sm dark:border-slate-800">
            <ClientInfo buyer={buyer} />
            <div className="grid gap-4 md:grid-cols-2">
              <DebtTable
                title="Órdenes con deuda:"
                count={`${orders.length} órdenes`}
                headers={['ID de orden', 'Fecha', 'Deuda']}
                openLabel="Ver orden"
                rows={orders.map((order) => ({ id: order.id, cells: [order.id, formatInstant(order.createdAt, 'dd/MM/yyyy'), formatMoney(parseApiAmount(order.currentRemainingAmount))], target: `${destinations.ventas.href()}?orderId=${encodeURIComponent(order.id)}` }))}
                onOpen={navigate}
              />
              <DebtTable
                title="Deudas iniciales:"
                count={`${debts.length} deudas`}
                headers={['ID de deuda inicial', 'Deuda']}
                openLabel="Ver deuda inicial"
                rows={debts.map((debt) => ({ id: debt.id, cells: [debt.id, formatMoney(parseApiAmount(debt.remainingAmount))], target: `${destinations.clientesDeudaInicial.href()}?initialDebtId=${encodeURIComponent(debt.id)}` }))}
                onOpen={navigate}
              />
            </div>
            <div className="flex justify-end">
              <DebtPdfMenu buyer={buyer} />
            </div>
          </div>
        )}
      </div>
    </li>
  );
}

export function DebtorsPage() {
  const search = useBuyerSearch();
  const list = useDebtorBuyers({ operators: search.operators, extraKey: search.extraKey });
  // The read keeps only who owes; they are summed once per answer, not on every render.
  const { debtors, total, leftOut: withoutDebts } = useMemo(() => debtorsOf(list.items), [list.items]);
  // Clients the read refused and clients whose debt sums were lost: who they are and what they owe is unknown.
  const leftOut = list.leftOut + withoutDebts;
  const [unfolded, setUnfolded] = useState<ReadonlySet<string>>(new Set());
  const toggle = (id: string) =>
    setUnfolded((current) => {
      const next = new Set(current);
      if (!next.delete(id)) next.add(id);
      return next;
    });
  return (
    <div className="mx-auto grid max-w-6xl gap-4 p-6">
      <Breadcrumbs items={[{ name: 'Home', path: '/' }, { name: 'Clientes', path: destinations.clientes.href() }, { name: 'Deudores', path: destinations.clientesDeudores.href() }]} />
      <PageHeader title="Deudores" infoTitle="Deudores" infoBody={info} below={<p className="text-sm">Total deuda: <span className="font-semibold text-red-600">{debtors.length === 0 && leftOut > 0 ? '-' : formatMoney(total)}</span></p>} />
      <SearchByTypeBox search={search} className="max-w-xl" />
      {list.query.isError ? (
        <MessageAlert message="Ocurrió un error al traer los deudores! Por favor, intente más tarde." />
      ) : list.query.isLoading || search.isSearching ? (
        <SpinnerBox />
      ) : debtors.length === 0 && leftOut === 0 ? (
        <EmptyFace title="¡Genial! No tienes deudores en este momento." text="Cuando un cliente deba una orden o una deuda inicial aparecerá aquí." />
      ) : (
        <>
          <LeftOutNotice count={leftOut} one="cliente" many="clientes" />
          <div className={cn(columns, 'px-4 text-xs font-semibold uppercase tracking-wide text-slate-500')}>
            <span>Cliente</span>
            <span>Total deuda inicial</span>
            <span>Total deuda órdenes</span>
            <span>Total deuda</span>
            <span />
          </div>
          <WindowedRows scroll="page" items={debtors} keyOf={(debtor) => debtor.buyer.id} estimate={54} renderRow={(debtor) => <DebtorCard debtor={debtor} open={unfolded.has(debtor.buyer.id)} onToggle={toggle} />} />
        </>
      )}
    </div>
  );
}
