// "Productos": the counted and loose lines with their prices, plans and
// promotions; the edits mount in their slots while lines can change.

import { useState } from 'react';
import { orderDetailPromotionText } from '@/domain/promotions/descriptions';
import type { OrderItem } from '@/domain/sales/order-lines';
import { rateText } from '@/domain/sales/rate-label';
import { formatMoney } from '@/lib/format/money';
import { variantLabel } from '@/services/catalog/catalog-text';
import type { SalesOrder, SalesOrderItem } from '@/services/sales/sales-order';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { cn } from '@/ui/cn';
import { Modal } from '@/ui/dialogs';
import type { OrderActions } from '../order-actions';
import { DetailSection } from './DetailSection';
import { orderEditSlots } from './order-edit-slots';
import { formatQuantity } from '@/lib/format/numbers';

const head = 'px-2 py-1.5 text-left text-xs font-semibold uppercase tracking-wide text-slate-500';
const cell = 'px-2 py-1.5 align-middle';
const amountCell = 'whitespace-nowrap px-2 py-1.5 align-middle';
// Eleven columns scroll sideways in a narrow window; a line's actions stay at its right edge in sight.
const actionsCell = 'sticky right-0 bg-white px-2 py-1.5 align-middle dark:bg-slate-950';

/** "+10%" for a wholesale plan, else the retail plan's sign and rate; "---" without one. */
export function planText(line: Pick<SalesOrderItem, 'planRate' | 'planType' | 'rel_wholesaler_plan'>): string {
  if (line.rel_wholesaler_plan) return `+${rateText(Number(line.rel_wholesaler_plan.rate ?? line.planRate ?? 0))}%`;
  if (line.planRate === null || line.planRate === undefined) return '---';
  return `${line.planType === 'increment' ? '+' : '-'}${rateText(Number(line.planRate))}%`;
}

function Thumbnail({ images }: { images: unknown }) {
  const first = Array.isArray(images) ? images[0] : undefined;
  const url = typeof first === 'string' ? first : (first as { url?: string } | undefined)?.url;
  return url ? <img src={url} alt="" className="h-9 w-9 rounded object-cover" /> : <div className="h-9 w-9 rounded bg-slate-100 dark:bg-slate-800" aria-hidden />;
}

function LinePromotionsDialog({ line, open, onOpenChange }: { line: SalesOrderItem; open: boolean; onOpenChange: (open: boolean) => void }) {
  const asLine = line as unknown as OrderItem;
  return (
    <Modal open={open} onOpenChange={onOpenChange} title="Ofertas y Cupones">
      <div className="grid gap-3 text-sm">
        <div>
          <p className="font-medium">Ofertas aplicadas:</p>
          {line.appliedOffers.length === 0 ? <p className="text-slate-500">---</p> : line.appliedOffers.map((offer) => <p key={offer.id}>{offer.name}: {orderDetailPromotionText(offer, asLine, 'offer')}</p>)}
        </div>
        <div>
          <p className="font-medium">Cupones aplicados:</p>
          {line.appliedCoupons.length === 0 ? <p className="text-slate-500">---</p> : line.appliedCoupons.map((coupon) => <p key={coupon.id}>Cupón {coupon.name}: {orderDetailPromotionText(coupon, asLine, 'coupon')}</p>)}
        </div>
      </div>
    </Modal>
  );
}

function PromotionsCell({ line }: { line: SalesOrderItem }) {
  const [open, setOpen] = useState(false);
  if ((line.appliedOffers?.length ?? 0) + (line.appliedCoupons?.length ?? 0) === 0) return <>No</>;
  return (
    <>
      <Button variant="link" size="sm" className="h-auto p-0" onClick={() => setOpen(true)}>Sí</Button>
      <LinePromotionsDialog line={line} open={open} onOpenChange={setOpen} />
    </>
  );
}

const finalPriceCell = (isGift: boolean, amount: number | string) => (isGift ? <Badge variant="success">Regalo</Badge> : formatMoney(amount));

export function OrderLines({ order, actions }: { order: SalesOrder; actions: OrderActions }) {
  const { AddProduct, CountedLineActions, LooseLineActions } = orderEditSlots;
  const lines = order.order_items ?? [];
  const loose = order.loose_order_items ?? [];
  return (
    <DetailSection
      title="Productos"
      testId="order-lines"
      badge={order.buyerType === 'wholesaler' && <Badge variant="info">Venta mayorista</Badge>}
      actions={<AddProduct order={order} enabled={actions.editLines} />}
    >
      {lines.length + loose.length === 0 ? (
        <p className="text-sm text-slate-500">No hay productos en esta orden</p>
      ) : (
        <div className="overflow-x-auto">
          <table className="w-full text-sm">
            <thead>
              <tr>
                {['Imagen', 'Nombre', 'Marca', 'Proveedor', 'Precio Base', 'Plan', 'Cant.', 'Desc.', 'Ofertas y cupones', 'Precio Final'].map((title) => (
                  <th key={title} className={head}>{title}</th>
                ))}
                <th className={cn(head, actionsCell)}>Acciones</th>
              </tr>
            </thead>
            <tbody className="divide-y divide-slate-100 dark:divide-slate-800">
              {lines.map((line) => (
                <tr key={line.id} data-testid="order-line">
                  <td className={cell}><Thumbnail images={line.rel_product?.images} /></td>
                  <td className={cell}>
                    {line.rel_product?.title ?? 'Producto'}
                    {variantLabel(line.combinationString, '') && <span className="block text-xs text-slate-500">{line.combinationString}</span>}
                  </td>
                  <td className={cell}>{line.rel_product?.brand?.name ?? '---'}</td>
                  <td className={cell}>{line.rel_supplier?.name ?? '---'}</td>
                  <td className={amountCell}>{formatMoney(line.basePrice)}</td>
                  <td className={cell}>{planText(line)}</td>
                  <td className={cell}>{line.quantity}</td>
                  <td className={cell}>{line.discountRate ? `${rateText(Number(line.discountRate))}%` : '---'}</td>
                  <td className={cell}><PromotionsCell line={line} /></td>
                  <td className={amountCell}>{finalPriceCell(line.isGift, line.finalPrice)}</td>
                  <td className={actionsCell}>{actions.editLines ? <CountedLineActions order={order} line={line} /> : '---'}</td>
                </tr>
              ))}
              {loose.map((line) => (
                <tr key={line.id} data-testid="order-loose-line">
                  <td className={cell}><Thumbnail images={line.rel_loose?.product?.images} /></td>
                  <td className={cell}>
                    {line.rel_loose?.product?.title ?? 'Producto'} <Badge variant="secondary">SUELTO</Badge>
                  </td>
                  <td className={cell}>{line.rel_loose?.product?.brand?.name ?? '---'}</td>
                  <td className={cell}>{line.rel_loose?.supplier?.name ?? '---'}</td>
                  <td className={amountCell}>{formatMoney(line.unitPrice)} <span className="block text-xs text-slate-500">cada {line.baseUnitValue}{line.unitType}</span></td>
                  <td className={cell}>---</td>
                  <td className={cell}>{formatQuantity(line.quantity, line.unitType || 'u.')}</td>
                  <td className={cell}>{line.discountRate ? `${rateText(Number(line.discountRate))}%` : '---'}</td>
                  <td className={cell}>No</td>
                  <td className={amountCell}>{finalPriceCell(line.isGift, line.finalPrice)}</td>
                  <td className={actionsCell}>{actions.editLines ? <LooseLineActions order={order} line={line} /> : '---'}</td>
                </tr>
              ))}
            </tbody>
          </table>
        </div>
      )}
    </DetailSection>
  );
}
