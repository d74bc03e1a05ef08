// "/inventario/valuacion": each shop's stock valued at the base price of its
// inventories' priority-1 supplier.

import { useState } from 'react';
import { useNavigate } from 'react-router';
import { warehouseValuation } from '@/domain/inventory/valuation';
import { formatMoney } from '@/lib/format/money';
import { useShopsValuation } from '@/services/inventory/valuation-reads';
import { Alert, AlertDescription, MessageAlert } from '@/ui/alert';
import { Button } from '@/ui/button';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { SpinnerBox } from '@/ui/feedback';
import { Input } from '@/ui/input';
import { destinations } from '@/lib/destinations';
import { holdsText } from '@/lib/format/text';

export const valuationCrumbs = [
  { name: 'Home', path: '/' },
  { name: 'Inventario', path: destinations.inventario.href() },
  { name: 'Valuación de inventario', path: destinations.inventarioValuacion.href() },
];

export function ValuationPage() {
  const navigate = useNavigate();
  const read = useShopsValuation();
  const [text, setText] = useState('');
  const shown = read.shops.filter((shop) => holdsText(shop.name, text));
  return (
    <div className="mx-auto w-full max-w-5xl p-6">
      <Breadcrumbs items={valuationCrumbs} />
      <PageHeader title="Valuación de inventario" />
      <Alert variant="info" className="mb-4">
        <AlertDescription>Para calcular los valores, se toma en cuenta el stock de cada local y el precio base del proveedor con mayor prioridad de cada producto/variante.</AlertDescription>
      </Alert>
      <div className="mb-4 w-80">
        <Input kind="search" placeholder="Buscar local..." aria-label="Buscar local" value={text} onChange={(event) => setText(event.target.value)} onClear={() => setText('')} />
      </div>
      {read.isPending ? (
        <SpinnerBox />
      ) : read.isError ? (
        <MessageAlert message="Ocurrió un error al cargar los locales" />
      ) : shown.length === 0 ? (
        <p className="text-sm text-slate-500">No se encontraron locales...</p>
      ) : (
        <table className="w-full rounded-lg border border-slate-200 bg-white text-sm dark:border-slate-800 dark:bg-slate-950">
          <thead>
            <tr className="text-left text-xs uppercase text-slate-500">
              <th className="px-4 py-2">Local</th>
              <th className="px-4 py-2 text-right">Valuación stock disponible</th>
              <th className="px-4 py-2 text-right">Valuación stock total</th>
              <th className="px-4 py-2" />
            </tr>
          </thead>
          <tbody>
            {shown.map((shop) => {
              const value = warehouseValuation(shop.inventories);
              return (
                <tr key={shop.id} className="border-t border-slate-100 dark:border-slate-800" data-testid={`valuation-${shop.id}`}>
                  <td className="px-4 py-2 font-medium">{shop.name}</td>
                  <td className="px-4 py-2 text-right">{formatMoney(value.available)}</td>
                  <td className="px-4 py-2 text-right">{formatMoney(value.total)}</td>
                  <td className="px-4 py-2 text-right">
                    <Button size="sm" variant="outline" onClick={() => navigate(destinations.inventarioValuacionByWarehouseId.href({ warehouseId: shop.id }))}>
                      Ver detalle
                    </Button>
                  </td>
                </tr>
              );
            })}
          </tbody>
        </table>
      )}
    </div>
  );
}
