// The price updates large suppliers published for this business.

import { useNavigate } from 'react-router';
import { ArrowLeft, ChevronRight, TrendingUp } from 'lucide-react';
import { formatInstant } from '@/lib/format/dates';
import type { PendingPriceUpdate } from '@/services/catalog/pending-price-updates';
import { MessageAlert } from '@/ui/alert';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { EmptyState } from '@/ui/empty-state';
import { SpinnerBox } from '@/ui/feedback';
import { orderPriceUpdates, priceIncreaseText, priceUpdateLabel } from '../logic/supplier-view';
import { destinations } from '@/lib/destinations';

export function PendingUpdatesView({ updates, loading, failed, onBack }: { updates: PendingPriceUpdate[]; loading: boolean; failed: boolean; onBack: () => void }) {
  const navigate = useNavigate();
  return (
    <div className="grid gap-4">
      <div>
        <Button variant="outline" size="sm" onClick={onBack}>
          <ArrowLeft className="h-4 w-4" /> Volver a proveedores
        </Button>
      </div>
      {loading ? (
        <SpinnerBox />
      ) : failed ? (
        <MessageAlert message="Ocurrió un error al traer las actualizaciones de precios. Por favor, intente más tarde." />
      ) : updates.length === 0 ? (
        <EmptyState icon={<TrendingUp className="h-10 w-10" aria-hidden />} title="No hay actualizaciones de precios" text="Cuando tus proveedores publiquen actualizaciones de precios, las verás aquí." />
      ) : (
        <ul className="divide-y divide-slate-200 rounded-lg border border-slate-200 bg-white edge-raised dark:divide-slate-800 dark:border-slate-800 dark:bg-slate-950">
          {orderPriceUpdates(updates).map((update) => (
            <li key={update.id}>
              <button type="button" className="flex w-full items-center gap-4 px-4 py-3 text-left hover:bg-slate-50 dark:hover:bg-slate-900" onClick={() => navigate(destinations.bigSupplierPendingPriceUpdate.href({ id: update.id }))}>
                <span className="grid flex-1">
                  <span className="font-medium">
                    {update.big_supplier?.name || 'Proveedor'} · {update.big_supplier_price_update?.name}
                  </span>
                  <span className="text-xs text-slate-500">
                    {update.affectedVariantsCount ?? 0} variantes · {formatInstant(update.big_supplier_price_update?.publishedAt, 'dd/MM/yyyy')}
                  </span>
                </span>
                <span className="font-semibold">{priceIncreaseText(update.totalPriceIncrease)}</span>
                <Badge variant={update.status === 'pending' ? 'warning' : 'secondary'}>{priceUpdateLabel(update.status)}</Badge>
                <ChevronRight className="h-4 w-4 text-slate-400" aria-hidden />
              </button>
            </li>
          ))}
        </ul>
      )}
    </div>
  );
}
