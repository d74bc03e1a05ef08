import { useMemo } from 'react';
import { Link } from 'react-router';
import { formatMoney } from '@/lib/format/money';
import { LeftOutNotice } from '@/ui/LeftOutNotice';
import { useWarehouses } from '@/services/catalog/catalog-lists';
import { fullName } from '@/services/people/buyer';
import { debtors } from '@/services/people/debtors';
import { useDebtorBuyers } from '@/services/people/use-buyers';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { Skeleton } from '@/ui/feedback';
import { Panel } from '@/ui/panel';
import { useLowStockInventory } from '../hooks/use-dashboard-reports';
import { presentation } from '../logic/best-products';
import { lowStock } from '../logic/low-stock';
import { destinations } from '@/lib/destinations';
import { textOf } from '@/lib/format/text';

const cell = 'px-2 py-1.5';

export function LowStockTab() {
  const inventory = useLowStockInventory(true);
  const shops = useWarehouses({ hasPagination: false });
  const shopName = (id: string) => shops.items.find((shop) => shop.id === id)?.name ?? '—';
  const { rows, leftOut } = lowStock(inventory.data ?? []);
  return (
    <Panel
      title="Productos con stock bajo"
      description="Los primeros 10 productos que requieren reposición pronto"
      actions={
        <Button asChild size="sm" variant="outline">
          <Link to={destinations.inventarioStocksMinimos.href()}>Ver todos los productos</Link>
        </Button>
      }
    >
      {inventory.isPending ? (
        <Skeleton className="h-24 w-full" />
      ) : inventory.isError ? (
        <p className="text-sm text-red-600">No se pudo cargar el inventario.</p>
      ) : rows.length === 0 && leftOut === 0 ? (
        <p className="text-sm text-slate-500">No hay productos con stock mínimo disponible...</p>
      ) : (
        <>
          <LeftOutNotice count={leftOut} one="producto" many="productos" className="mb-2" />
          <table className="w-full text-sm" data-testid="low-stock">
            <thead className="border-b text-left text-xs text-slate-500">
              <tr>
                <th className={cell}>Producto</th>
                <th className={cell}>Local</th>
                <th className={`${cell} text-right`}>Stock disponible</th>
                <th className={`${cell} text-right`}>Stock mínimo</th>
                <th className={`${cell} text-right`}>Diferencia</th>
              </tr>
            </thead>
            <tbody>
              {rows.map((row) => (
                <tr key={row.id} className="border-b border-slate-100 last:border-0 dark:border-slate-800">
                  <td className={cell}>
                    {row.rel_product?.title} <span className="text-slate-500">· {presentation(row.combinationString)}</span>
                  </td>
                  <td className={cell}>{shopName(row.warehouseId)}</td>
                  <td className={`${cell} text-right`}>{row.available}</td>
                  <td className={`${cell} text-right`}>{row.minimum}</td>
                  <td className={`${cell} text-right font-medium ${row.difference < 0 ? 'text-red-600' : 'text-emerald-700'}`}>{row.difference}</td>
                </tr>
              ))}
            </tbody>
          </table>
        </>
      )}
    </Panel>
  );
}

export function DebtorsTab({ hidden }: { hidden: boolean }) {
  const buyers = useDebtorBuyers();
  // Every client who owes is kept to show five: summed and sorted once per answer, not on every render.
  const { rows, total, leftOut: withoutDebts } = useMemo(() => debtors(buyers.items), [buyers.items]);
  const leftOut = buyers.leftOut + withoutDebts;
  const money = (value: number) => (hidden ? '$ ---' : formatMoney(value));
  return (
    <Panel
      title="Clientes con mayor deuda"
      description="Los 5 clientes con mayor deuda acumulada"
      actions={
        <div className="flex items-center gap-2">
          <Badge variant="destructive-outline">Total: {rows.length === 0 && leftOut > 0 ? '-' : money(total)}</Badge>
          <Button asChild size="sm" variant="outline">
            <Link to={destinations.clientesDeudores.href()}>Ver todos los deudores</Link>
          </Button>
        </div>
      }
    >
      {buyers.query.isPending ? (
        <Skeleton className="h-24 w-full" />
      ) : buyers.query.isError ? (
        <p className="text-sm text-red-600">No se pudieron cargar los clientes.</p>
      ) : rows.length === 0 && leftOut === 0 ? (
        <p className="text-sm text-slate-500">No hay clientes con deudas pendientes...</p>
      ) : (
        <>
          <LeftOutNotice count={leftOut} one="cliente" many="clientes" className="mb-2" />
          <table className="w-full text-sm">
            <thead className="border-b text-left text-xs text-slate-500">
              <tr>
                <th className={cell}>Cliente</th>
                <th className={`${cell} text-right`}>Deuda inicial</th>
                <th className={`${cell} text-right`}>Deuda por órdenes</th>
                <th className={`${cell} text-right`}>Total</th>
              </tr>
            </thead>
            <tbody>
              {rows.slice(0, 5).map((row) => (
                <tr key={row.id} className="border-b border-slate-100 last:border-0 dark:border-slate-800">
                  <td className={`${cell} flex items-center gap-2`}>
                    {row.avatar ? <img src={row.avatar} alt="" className="h-7 w-7 rounded-full object-cover" /> : <span className="flex h-7 w-7 items-center justify-center rounded-full bg-slate-200 text-xs font-semibold">{textOf(row.name).charAt(0).toUpperCase()}</span>}
                    <span>
                      <span className="block font-medium">{fullName(row)}</span>
                      <span className="block text-xs text-slate-500">{row.email}</span>
                    </span>
                  </td>
                  <td className={`${cell} text-right`}>{money(row.debtFromInitialDebts)}</td>
                  <td className={`${cell} text-right`}>{money(row.debtFromOrders)}</td>
                  <td className={`${cell} text-right font-semibold`}>{money(row.totalDebt)}</td>
                </tr>
              ))}
            </tbody>
          </table>
        </>
      )}
    </Panel>
  );
}
