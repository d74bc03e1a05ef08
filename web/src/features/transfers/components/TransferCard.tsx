// One transfer of the list: its status, code, date, the two shops and the
// products asked for, with "Gestionar transferencia".

import { formatNumber } from '@/lib/format/numbers';
import { ArrowRight, Store } from 'lucide-react';
import { formatDayTime } from '@/lib/format/dates';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { lineLabel, shortId, statusOf, type GoodsTransfer } from '../logic/transfer-records';

function Shop({ caption, name }: { caption: string; name: string | null | undefined }) {
  return (
    <div className="grid min-w-0 gap-0.5">
      <span className="text-xs font-medium uppercase tracking-wide text-slate-500">{caption}</span>
      <span className="flex items-center gap-1.5 truncate text-sm font-semibold text-slate-900 dark:text-slate-100">
        <Store className="h-4 w-4 shrink-0 text-slate-400" aria-hidden />
        {name ?? '—'}
      </span>
    </div>
  );
}

export function TransferCard({ transfer, onManage }: { transfer: GoodsTransfer; onManage: () => void }) {
  const status = statusOf(transfer.status);
  const lines = transfer.inventory_transfer_products ?? [];
  return (
    <li data-testid={`transfer-${transfer.id}`} className="edge-raised grid gap-3 rounded-lg border border-slate-200 bg-white p-4 dark:border-slate-800 dark:bg-slate-950">
      <div className="flex flex-wrap items-center gap-3">
        <Badge variant={status.badge}>{status.label}</Badge>
        <span className="font-mono text-sm text-slate-700 dark:text-slate-300">ID: {shortId(transfer.id)}</span>
        <span className="text-sm text-slate-500">{formatDayTime(transfer.createdAt)}</span>
        <Button className="ml-auto" size="sm" variant="outline" onClick={onManage}>
          Gestionar transferencia
        </Button>
      </div>
      <div className="grid grid-cols-[minmax(0,1fr)_auto_minmax(0,1fr)] items-center gap-3">
        <Shop caption="Solicita productos" name={transfer.rel_warehouse_from?.name} />
        <ArrowRight className="h-4 w-4 rotate-180 text-slate-400" aria-hidden />
        <Shop caption="Envía productos" name={transfer.rel_warehouse_to?.name} />
      </div>
      <div className="grid gap-1">
        <span className="text-sm font-medium text-slate-700 dark:text-slate-300">Productos ({lines.length})</span>
        <ul className="grid gap-1">
          {lines.map((line) => (
            <li key={line.id} className="flex justify-between gap-3 rounded bg-slate-50 px-3 py-1.5 text-sm dark:bg-slate-900">
              <span className="truncate">{lineLabel(line)}</span>
              <span className="shrink-0 text-slate-600 dark:text-slate-400">{formatNumber(line.quantity)} unidades</span>
            </li>
          ))}
        </ul>
      </div>
    </li>
  );
}
