// The seller's three lists of connections (one read per status, each with
// its count), as "Solicitudes de conexión" and "Clientes B2B" show them.

import { ChevronDown } from 'lucide-react';
import { useState, type ReactNode } from 'react';
import { formatInstant } from '@/lib/format/dates';
import { useBuyerConnections, type BuyerConnection, type ConnectionStatus } from '@/services/big-suppliers/buyer-connections';
import { useBigSupplierStatus } from '@/services/big-suppliers/use-big-supplier-status';
import { MessageAlert } from '@/ui/alert';
import { Badge, type BadgeVariant } from '@/ui/badge';
import { Button } from '@/ui/button';
import { cn } from '@/ui/cn';
import { PageHeader } from '@/ui/dialogs';
import { SpinnerBox } from '@/ui/feedback';
import { ListPager } from '@/ui/ListPager';
import { DevelopmentNotice } from './DevelopmentNotice';
import { textOf } from '@/lib/format/text';

export type ConnectionTab = { status: ConnectionStatus; label: string; empty: string };

export const statusBadges: Record<ConnectionStatus, { label: string; variant: BadgeVariant }> = {
  pending: { label: 'Pendiente', variant: 'warning' },
  approved: { label: 'Conectado', variant: 'success' },
  rejected: { label: 'Rechazado', variant: 'destructive' },
};

export const connectionDay = (value: string | null | undefined, pattern = 'dd/MM/yyyy') => formatInstant(value, pattern) || '-';

/** "Cliente 1a2b3c4d..." when the buyer has no name. */
export function buyerName(connection: Pick<BuyerConnection, 'buyer_business' | 'buyerBusinessId'>): string {
  return textOf(connection.buyer_business?.name) || `Cliente ${textOf(connection.buyerBusinessId).slice(0, 8)}...`;
}

export function addressText(address: unknown): string {
  if (!address || typeof address !== 'object') return typeof address === 'string' && address ? address : '-';
  const { street, streetNumber, city, state } = address as Record<string, unknown>;
  return [[street, streetNumber].filter(Boolean).join(' '), city, state].filter(Boolean).join(', ') || '-';
}

export const rowGrid = 'md:grid-cols-[2fr_2fr_2fr_1fr_1fr_2rem]';

export function ConnectionTabs({ title, tabs, columns, renderRow }: { title: string; tabs: ConnectionTab[]; columns: string[]; renderRow: (connection: BuyerConnection) => ReactNode }) {
  const status = useBigSupplierStatus();
  const bigSupplierId = status.data?.bigSupplierId;
  const lists: Record<ConnectionStatus, ReturnType<typeof useBuyerConnections>> = {
    pending: useBuyerConnections({ bigSupplierId, status: 'pending' }),
    approved: useBuyerConnections({ bigSupplierId, status: 'approved' }),
    rejected: useBuyerConnections({ bigSupplierId, status: 'rejected' }),
  };
  const [tab, setTab] = useState<ConnectionStatus>(tabs[0].status);
  const list = lists[tab];
  const current = tabs.find((entry) => entry.status === tab)!;
  return (
    <div className="grid gap-4 p-6">
      <PageHeader title={title} />
      <DevelopmentNotice />
      <div className="flex flex-wrap gap-2" role="tablist">
        {tabs.map((entry) => (
          <Button key={entry.status} role="tab" aria-selected={tab === entry.status} variant={tab === entry.status ? 'default' : 'outline'} size="sm" onClick={() => setTab(entry.status)}>
            {entry.label} <Badge variant={statusBadges[entry.status].variant}>{lists[entry.status].total}</Badge>
          </Button>
        ))}
      </div>
      {list.query.isPending && bigSupplierId ? (
        <SpinnerBox />
      ) : list.query.isError ? (
        <MessageAlert message="Ocurrió un error al traer las conexiones. Por favor, intente más tarde." />
      ) : list.items.length === 0 ? (
        <p className="rounded-lg border border-slate-200 bg-white p-6 text-center text-sm text-slate-500 dark:border-slate-800 dark:bg-slate-950">{current.empty}</p>
      ) : (
        <div className="overflow-hidden rounded-lg border border-slate-200 bg-white dark:border-slate-800 dark:bg-slate-950">
          <div className={`hidden gap-3 border-b border-slate-200 px-4 py-2 text-xs font-semibold uppercase text-slate-500 md:grid dark:border-slate-800 ${rowGrid}`}>
            {columns.map((column) => (
              <span key={column}>{column}</span>
            ))}
          </div>
          <ul className="divide-y divide-slate-200 dark:divide-slate-800">{list.items.map(renderRow)}</ul>
        </div>
      )}
      <ListPager pagination={list} />
    </div>
  );
}

/** One connection: its cells in a row that opens to its details and whatever the page adds below. */
export function ConnectionRowFrame({ testId, cells, details, children }: { testId: string; cells: ReactNode[]; details: [string, string][]; children?: ReactNode }) {
  const [open, setOpen] = useState(false);
  return (
    <li data-testid={testId}>
      <button type="button" className={cn('grid w-full gap-1 px-4 py-3 text-left text-sm hover:bg-slate-50 md:items-center md:gap-3 dark:hover:bg-slate-900', rowGrid)} aria-expanded={open} onClick={() => setOpen(!open)}>
        {cells}
        <ChevronDown className={cn('hidden h-4 w-4 text-slate-400 md:block', open && 'rotate-180')} aria-hidden />
      </button>
      {open ? (
        <div className="grid gap-3 border-t border-slate-100 bg-slate-50 px-4 py-3 text-sm dark:border-slate-800 dark:bg-slate-900">
          <dl className="grid gap-x-6 gap-y-2 sm:grid-cols-3">
            {details.map(([label, value]) => (
              <div key={label}>
                <dt className="text-xs text-slate-500">{label}</dt>
                <dd>{value}</dd>
              </div>
            ))}
          </dl>
          {children}
        </div>
      ) : null}
    </li>
  );
}

/** The row's cells: the buyer, its e-mail and address, a day and the status badge. */
export function connectionCells(connection: BuyerConnection, date: string | null | undefined): ReactNode[] {
  const buyer = connection.buyer_business;
  const badge = statusBadges[connection.status as ConnectionStatus] ?? { label: connection.status, variant: 'secondary' as const };
  return [
    <span key="name" className="font-medium">
      {buyerName(connection)}
    </span>,
    <span key="email" className="text-slate-500">
      {buyer?.businessEmail || '-'}
    </span>,
    <span key="address" className="text-slate-500">
      {addressText(buyer?.address)}
    </span>,
    <span key="date" className="text-slate-500">
      {connectionDay(date)}
    </span>,
    <span key="status">
      <Badge variant={badge.variant}>{badge.label}</Badge>
    </span>,
  ];
}
