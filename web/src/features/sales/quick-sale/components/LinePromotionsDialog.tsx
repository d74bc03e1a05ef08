// "Más opciones del producto": the coupons and offers a counter line carries.

import { linePromotionRows, type LinePromotionRow } from '@/domain/promotions/descriptions';
import type { OrderItem } from '@/domain/sales/order-lines';
import { Modal } from '@/ui/dialogs';

function Rows({ title, rows, none }: { title: string; rows: LinePromotionRow[]; none: string }) {
  return (
    <section className="grid gap-1">
      <h3 className="font-medium">{title}</h3>
      {rows.length === 0 ? (
        <p className="text-slate-500">{none}</p>
      ) : (
        <ul className="grid gap-1">
          {rows.map((row) => (
            <li key={`${row.badge}-${row.name}`} className="flex justify-between gap-4 rounded bg-slate-50 px-2 py-1 dark:bg-slate-900">
              <span>{row.name}</span>
              <span className="text-slate-600 dark:text-slate-300">
                ({row.detail}){row.amount ? ` ${row.amount}` : ''}
              </span>
            </li>
          ))}
        </ul>
      )}
    </section>
  );
}

export function LinePromotionsDialog({ line, open, onOpenChange }: { line: OrderItem; open: boolean; onOpenChange: (open: boolean) => void }) {
  const rows = linePromotionRows(line);
  return (
    <Modal open={open} onOpenChange={onOpenChange} title="Más opciones del producto">
      <div className="grid w-[min(26rem,85vw)] gap-4 text-sm">
        <Rows title="Cupones aplicados:" rows={rows.filter((row) => row.badge === 'Cupón')} none="No hay cupones aplicados..." />
        <Rows title="Ofertas aplicadas:" rows={rows.filter((row) => row.badge === 'Oferta')} none="No hay ofertas aplicadas..." />
      </div>
    </Modal>
  );
}
