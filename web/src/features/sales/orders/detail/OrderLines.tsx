// "Productos": the counted and loose lines with their prices, plans and
// promotions; the edits mount in their slots while lines can change.

import { useRef, useState, type ReactNode } from 'react';
import { orderDetailPromotionText } from '@/domain/promotions/descriptions';
import type { OrderItem } from '@/domain/sales/order-lines';
import { rateText } from '@/domain/sales/rate-label';
import { formatMoney } from '@/lib/format/money';
import { variantLabel } from '@/services/catalog/catalog-text';
import type { SalesOrder, SalesOrderItem, SalesOrderLooseItem } from '@/services/sales/sales-order';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { cn } from '@/ui/cn';
import { Modal } from '@/ui/dialogs';
import type { OrderActions } from '../order-actions';
import { DetailSection } from './DetailSection';
import { orderEditSlots } from './order-edit-slots';
import { formatQuantity, formatNumber } from '@/lib/format/numbers';
import { useElementWidth } from '@/lib/hooks/use-element-width';

const head = 'px-2 py-1.5 text-left text-xs font-semibold uppercase tracking-wide text-slate-500';
const cell = 'px-2 py-1.5 align-middle';
const amountCell = 'whitespace-nowrap px-2 py-1.5 align-middle';
// A line's actions stay at the table's right edge in sight should it scroll sideways.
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

/** One line as both layouts show it: its picture, its name, the titled cells between, its actions. */
type LineView = { key: string; testId: string; images: unknown; name: ReactNode; cells: [title: string, value: ReactNode][]; actions: ReactNode };

const cellTitles = ['Marca', 'Proveedor', 'Precio Base', 'Plan', 'Cant.', 'Desc.', 'Ofertas y cupones', 'Precio Final'] as const;
const amountTitles = new Set<string>(['Precio Base', 'Precio Final']);

function countedLineView(line: SalesOrderItem, actions: ReactNode): LineView {
  return {
    key: line.id,
    testId: 'order-line',
    images: line.rel_product?.images,
    name: (
      <>
        {line.rel_product?.title ?? 'Producto'}
        {variantLabel(line.combinationString, '') && <span className="block text-xs text-slate-500">{line.combinationString}</span>}
      </>
    ),
    cells: [
      ['Marca', line.rel_product?.brand?.name ?? '---'],
      ['Proveedor', line.rel_supplier?.name ?? '---'],
      ['Precio Base', formatMoney(line.basePrice)],
      ['Plan', planText(line)],
      ['Cant.', formatNumber(line.quantity)],
      ['Desc.', line.discountRate ? `${rateText(Number(line.discountRate))}%` : '---'],
      ['Ofertas y cupones', <PromotionsCell line={line} />],
      ['Precio Final', finalPriceCell(line.isGift, line.finalPrice)],
    ],
    actions,
  };
}

function looseLineView(line: SalesOrderLooseItem, actions: ReactNode): LineView {
  return {
    key: line.id,
    testId: 'order-loose-line',
    images: line.rel_loose?.product?.images,
    name: (
      <>
        {line.rel_loose?.product?.title ?? 'Producto'} <Badge variant="secondary">SUELTO</Badge>
      </>
    ),
    cells: [
      ['Marca', line.rel_loose?.product?.brand?.name ?? '---'],
      ['Proveedor', line.rel_loose?.supplier?.name ?? '---'],
      [
        'Precio Base',
        <>
          {formatMoney(line.unitPrice)} <span className="block text-xs text-slate-500">cada {line.baseUnitValue}{line.unitType}</span>
        </>,
      ],
      ['Plan', '---'],
      ['Cant.', formatQuantity(line.quantity, line.unitType || 'u.')],
      ['Desc.', line.discountRate ? `${rateText(Number(line.discountRate))}%` : '---'],
      ['Ofertas y cupones', 'No'],
      ['Precio Final', finalPriceCell(line.isGift, line.finalPrice)],
    ],
    actions,
  };
}

function LinesTable({ lines }: { lines: LineView[] }) {
  return (
    <div className="overflow-x-auto">
      <table className="w-full text-sm">
        <thead>
          <tr>
            {['Imagen', 'Nombre', ...cellTitles].map((title) => (
              <th key={title} className={head}>{title}</th>
            ))}
            <th className={cn(head, actionsCell)}>Acciones</th>
          </tr>
        </thead>
        <tbody className="divide-y divide-slate-100 dark:divide-slate-800">
          {lines.map((line) => (
            <tr key={line.key} data-testid={line.testId}>
              <td className={cell}><Thumbnail images={line.images} /></td>
              <td className={cell}>{line.name}</td>
              {line.cells.map(([title, value]) => (
                <td key={title} className={amountTitles.has(title) ? amountCell : cell}>{value}</td>
              ))}
              <td className={actionsCell}>{line.actions}</td>
            </tr>
          ))}
        </tbody>
      </table>
    </div>
  );
}

/** The lines as cards, each cell beside its title, the actions by the name: nothing scrolls or covers another. */
function LineCards({ lines }: { lines: LineView[] }) {
  return (
    <ul className="grid gap-2">
      {lines.map((line) => (
        <li key={line.key} data-testid={line.testId} className="grid gap-2 rounded-md border border-slate-100 p-3 text-sm dark:border-slate-800">
          <div className="flex items-start gap-3">
            <Thumbnail images={line.images} />
            <div className="min-w-0 flex-1 font-medium">{line.name}</div>
            <div className="shrink-0" role="group" aria-label="Acciones">{line.actions}</div>
          </div>
          <dl className="grid grid-cols-2 gap-x-4 gap-y-1 sm:grid-cols-4">
            {line.cells.map(([title, value]) => (
              <div key={title} className="min-w-0">
                <dt className="text-xs uppercase tracking-wide text-slate-500">{title}</dt>
                <dd className={amountTitles.has(title) ? 'whitespace-nowrap' : undefined}>{value}</dd>
              </div>
            ))}
          </dl>
        </li>
      ))}
    </ul>
  );
}

// Below this width the eleven columns would scroll sideways under the actions.
const tableMinWidth = 880;

export function OrderLines({ order, actions }: { order: SalesOrder; actions: OrderActions }) {
  const { AddProduct, CountedLineActions, LooseLineActions } = orderEditSlots;
  const frame = useRef<HTMLDivElement>(null);
  const width = useElementWidth(frame);
  const lines = [
    ...(order.order_items ?? []).map((line) => countedLineView(line, actions.editLines ? <CountedLineActions order={order} line={line} /> : '---')),
    ...(order.loose_order_items ?? []).map((line) => looseLineView(line, actions.editLines ? <LooseLineActions order={order} line={line} /> : '---')),
  ];
  return (
    <DetailSection
      title="Productos"
      testId="order-lines"
      badge={order.buyerType === 'wholesaler' && <Badge variant="info">Venta mayorista</Badge>}
      actions={<AddProduct order={order} enabled={actions.editLines} />}
    >
      <div ref={frame}>
        {lines.length === 0 ? (
          <p className="text-sm text-slate-500">No hay productos en esta orden</p>
        ) : width > 0 && width < tableMinWidth ? (
          <LineCards lines={lines} />
        ) : (
          <LinesTable lines={lines} />
        )}
      </div>
    </DetailSection>
  );
}
