// "Inconsistencias": requests whose supplier, shop or a product was deleted
// after they were made, each with what went missing.

import { AlertTriangle } from 'lucide-react';
import { CopyId, money, when } from '@/features/purchasing/components/detail-parts';
import type { GraphqlList } from '@/services/graphql/use-graphql-list';
import { stockOrderInconsistencies, type StockOrder } from '@/domain/purchasing/purchase-records';
import { MessageAlert } from '@/ui/alert';
import { Badge } from '@/ui/badge';
import { SpinnerBox } from '@/ui/feedback';
import { ListPager } from '@/ui/ListPager';

export function InconsistenciesTab({ list }: { list: GraphqlList<StockOrder> }) {
  if (list.query.isError) return <MessageAlert title="Error" message="Ocurrió un error al traer las solicitudes. Por favor, intente más tarde." />;
  if (list.query.isLoading) return <SpinnerBox />;
  return (
    <div className="grid gap-3">
      <div className="flex gap-3 rounded-lg border border-amber-300 bg-amber-50 p-4 text-sm text-amber-900 dark:border-amber-800 dark:bg-amber-950 dark:text-amber-100">
        <AlertTriangle className="h-5 w-5 shrink-0" aria-hidden />
        <div className="grid gap-1">
          <p className="font-semibold">Datos inconsistentes detectados</p>
          <p>Estas solicitudes hacen referencia a un proveedor, local o producto que fue eliminado después de crear la solicitud.</p>
        </div>
      </div>
      <ul className="grid gap-2">
        {list.items.map((order) => (
          <li key={order.id} className="grid grid-cols-2 items-center gap-3 rounded-lg border border-slate-200 bg-white px-4 py-3 text-sm md:grid-cols-[8rem_11rem_minmax(0,1fr)_auto] dark:border-slate-800 dark:bg-slate-950" data-testid={`inconsistent-${order.id}`}>
            <CopyId id={order.id} shown={order.id.slice(0, 8)} />
            <span>{when(order.createdAt)}</span>
            <span className="flex flex-wrap gap-1">
              {stockOrderInconsistencies(order).map((problem) => (
                <Badge key={problem} variant="destructive-outline">
                  {problem}
                </Badge>
              ))}
            </span>
            <span className="font-medium">{money(order.total)}</span>
          </li>
        ))}
      </ul>
      {list.totalPages > 1 && <ListPager pagination={list} />}
    </div>
  );
}
