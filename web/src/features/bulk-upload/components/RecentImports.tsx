// "Importaciones recientes": the last five jobs of the business, shown only when there are some.

import { formatCount } from '@/lib/format/numbers';
import { Panel } from '@/ui/panel';
import { Badge, type BadgeVariant } from '@/ui/badge';
import { useRecentImports } from '@/services/catalog/bulk-product-jobs';
import { readInstant } from '@/lib/format/dates';

const statusLabels: Record<string, [string, BadgeVariant]> = {
  COMPLETED: ['Completado', 'success'],
  COMPLETED_WITH_ERRORS: ['Con errores', 'warning'],
  FAILED: ['Falló', 'destructive'],
  PROCESSING_PRODUCTS: ['Procesando', 'info'],
  PENDING: ['Pendiente', 'secondary'],
};

const dateFormat = new Intl.DateTimeFormat('es-AR', { day: '2-digit', month: 'short', hour: '2-digit', minute: '2-digit' });

export function importDate(iso: string): string {
  const date = readInstant(iso);
  return date ? dateFormat.format(date) : '—';
}

export function RecentImports() {
  const history = useRecentImports();
  const entries = history.data?.entries ?? [];
  if (entries.length === 0) return null;
  return (
    <Panel title="Importaciones recientes">
      <table className="w-full text-left text-sm">
        <thead className="text-xs uppercase text-slate-500">
          <tr>
            <th className="py-1">Estado</th>
            <th className="py-1">Productos</th>
            <th className="py-1">Errores</th>
            <th className="py-1">Fecha</th>
          </tr>
        </thead>
        <tbody>
          {entries.map((entry) => {
            const [label, variant] = statusLabels[entry.status] ?? [entry.status, 'outline'];
            return (
              <tr key={entry.id} className="border-t border-slate-100 dark:border-slate-800">
                <td className="py-2"><Badge variant={variant}>{label}</Badge></td>
                <td className="py-2 tabular-nums">{formatCount(entry.persistedProducts)}/{formatCount(entry.totalProducts)}</td>
                <td className="py-2 tabular-nums">{entry.errorsCount > 0 ? formatCount(entry.errorsCount) : '—'}</td>
                <td className="py-2">{importDate(entry.startedAt)}</td>
              </tr>
            );
          })}
        </tbody>
      </table>
      {(history.data?.total ?? 0) > 5 && <p className="mt-2 text-xs text-slate-500">Mostrando las últimas 5 de {formatCount(history.data?.total)} importaciones</p>}
    </Panel>
  );
}
