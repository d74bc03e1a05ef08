// The two histories of an inventory: what holds its stock ("Bloqueado") and
// every movement of it ("Ver historial"), each origin linked to its record.

import { Link, useLocation } from 'react-router';
import { formatInstant } from '@/lib/format/dates';
import type { StockHold, StockTransaction } from '@/services/inventory/inventory-reads';
import { Badge } from '@/ui/badge';
import { Modal } from '@/ui/dialogs';
import { originLink, transactionTypeLabels } from '../logic/stock-origins';
import { formatNumber } from '@/lib/format/numbers';

const typeBadge: Record<string, 'success' | 'destructive' | 'info'> = { IN: 'success', OUT: 'destructive', ADJUSTMENT: 'info' };

export function ReservedStockDialog({ open, onOpenChange, holds }: { open: boolean; onOpenChange: (open: boolean) => void; holds: readonly StockHold[] }) {
  const { pathname } = useLocation();
  return (
    <Modal open={open} onOpenChange={onOpenChange} title="Historial de stock reservado">
      {holds.length === 0 ? (
        <p className="text-sm text-slate-500">No hay historial de stock reservado para este inventario...</p>
      ) : (
        <table className="w-full text-sm">
          <thead>
            <tr className="text-left text-xs uppercase text-slate-500">
              <th className="py-1 pr-2">Origen</th>
              <th className="py-1 pr-2">Cantidad</th>
              <th className="py-1">Opciones</th>
            </tr>
          </thead>
          <tbody>
            {holds.map((hold) => {
              const link = originLink(hold.origin, hold.originId, pathname, 'reserved');
              return (
                <tr key={hold.id} className="border-t border-slate-100">
                  <td className="py-1 pr-2">{link.label}</td>
                  <td className="py-1 pr-2">{formatNumber(hold.quantity)}</td>
                  <td className="py-1">
                    <Link className="text-sky-700 hover:underline" to={link.to}>
                      Ver
                    </Link>
                  </td>
                </tr>
              );
            })}
          </tbody>
        </table>
      )}
    </Modal>
  );
}

export function StockHistoryDialog({ open, onOpenChange, transactions }: { open: boolean; onOpenChange: (open: boolean) => void; transactions: readonly StockTransaction[] }) {
  const { pathname } = useLocation();
  const newestFirst = [...transactions].sort((a, b) => String(b.createdAt).localeCompare(String(a.createdAt)));
  return (
    <Modal open={open} onOpenChange={onOpenChange} title="Historial de inventario">
      {newestFirst.length === 0 ? (
        <p className="text-sm text-slate-500">No hay historial de este inventario...</p>
      ) : (
        <div className="max-h-[60vh] overflow-y-auto">
          <table className="w-full text-sm">
            <thead>
              <tr className="text-left text-xs uppercase text-slate-500">
                <th className="py-1 pr-2">Fecha</th>
                <th className="py-1 pr-2">Tipo</th>
                <th className="py-1 pr-2">Cantidad</th>
                <th className="py-1 pr-2">Origen</th>
              </tr>
            </thead>
            <tbody>
              {newestFirst.map((transaction) => {
                const link = originLink(transaction.origin, transaction.originId, pathname);
                return (
                  <tr key={transaction.id} className="border-t border-slate-100">
                    <td className="py-1 pr-2">{formatInstant(transaction.createdAt, "dd/M/yyyy HH:mm'hs'")}</td>
                    <td className="py-1 pr-2">
                      <Badge variant={typeBadge[transaction.type] ?? 'secondary'}>{transactionTypeLabels[transaction.type] ?? transaction.type}</Badge>
                    </td>
                    <td className="py-1 pr-2">{formatNumber(transaction.quantity)}</td>
                    <td className="py-1">
                      <Link className="text-sky-700 hover:underline" to={link.to}>
                        {link.label}
                      </Link>
                    </td>
                  </tr>
                );
              })}
            </tbody>
          </table>
        </div>
      )}
    </Modal>
  );
}
