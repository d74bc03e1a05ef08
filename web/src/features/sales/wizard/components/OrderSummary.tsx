// "Resumen de la compra": the lines with their steppers, the discounts, the
// coupon field, the cart promotions, shipping, taxes and the total.

import { Minus, Plus, Trash2, X } from 'lucide-react';
import { memo, useCallback, useState } from 'react';
import { useShallow } from 'zustand/react/shallow';
import { checkCouponEntry } from '@/domain/promotions/coupon-entry';
import { lineBadges, summaryPromotionRows } from '@/domain/promotions/descriptions';
import { customTax, readyTaxes, taxRows } from '@/domain/sales/order-taxes';
import { rateText } from '@/domain/sales/rate-label';
import { formatMoney, parseMoney } from '@/lib/format/money';
import { useCouponByCode } from '@/services/promotions/promotion-reads';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { Checkbox, CurrencyInput } from '@/ui/fields';
import { Divider } from '@/ui/feedback';
import { InputField } from '@/ui/input';
import { Switch } from '@/ui/switch';
import { toast } from '@/lib/toast/toast-queue';
import type { OrderItem } from '@/domain/sales/order-lines';
import { inStoreShippingKind } from '../logic/shipping-kinds';
import { shortOfStockTexts } from '../logic/delivery-texts';
import { removeLine, removeLooseLine, removeReservationLine, setLineQuantity } from '../hooks/cart-lines';
import { useShortLines } from '../hooks/use-cart-stock';
import { useLineTitles, useWizardOrder } from '../hooks/wizard-order';
import { OrderListChoice } from './OrderListChoice';
import { CountedLineOptions, LooseLineOptions, OptionsToggle } from './SummaryLineOptions';
import { formatNumber } from '@/lib/format/numbers';

function Row({ label, value, strong }: { label: React.ReactNode; value: string; strong?: boolean }) {
  return (
    <div className={`flex items-center justify-between gap-2 text-sm ${strong ? 'text-base font-semibold' : ''}`}>
      <span>{label}</span>
      <span className="whitespace-nowrap tabular-nums">{value}</span>
    </div>
  );
}

// The parts below read their own slices and take no props: kept (memo), they
// do not render again when a figure of the summary changes.

/** Which line has its options open: one at a time keeps the summary short. */
function useOpenOptions() {
  const [openId, setOpenId] = useState<string | null>(null);
  const toggle = useCallback((id: string) => setOpenId((current) => (current === id ? null : id)), []);
  return { isOpen: (id: string) => openId === id, toggle };
}

/** One counted line; kept while the line, its title and its options stay, so a change re-renders only its own row. */
const CountedLineRow = memo(function CountedLineRow({ line, title, open, onToggle }: { line: OrderItem; title: string; open: boolean; onToggle: (id: string) => void }) {
  return (
    <li className="grid gap-1 border-b border-slate-100 pb-2 dark:border-slate-800">
      <div className="flex items-start justify-between gap-2">
        <span className="text-sm font-medium">{title}</span>
        <span className="whitespace-nowrap text-sm tabular-nums">{formatMoney(line.finalPrice)}</span>
      </div>
      <div className="flex flex-wrap items-center gap-1">
        {line.outOfStock && <Badge variant="destructive">Sin stock</Badge>}
        {line.isGift && <Badge variant="info">Producto de regalo</Badge>}
        {lineBadges(line).map((badge) => (
          <Badge key={badge} variant="success-outline">
            {badge}
          </Badge>
        ))}
        <span className="ml-auto flex items-center gap-1">
          <Button variant="outline" size="icon" aria-label="Restar una unidad" disabled={line.outOfStock || line.quantity <= 1} onClick={() => setLineQuantity(line.newId, line.quantity - 1)}>
            <Minus className="h-3 w-3" />
          </Button>
          <span className="w-8 text-center text-sm tabular-nums" aria-label="Cantidad">
            {line.quantity}
          </span>
          <Button variant="outline" size="icon" aria-label="Sumar una unidad" disabled={line.outOfStock} onClick={() => setLineQuantity(line.newId, line.quantity + 1)}>
            <Plus className="h-3 w-3" />
          </Button>
          <OptionsToggle open={open} onToggle={() => onToggle(line.newId)} />
          <Button variant="ghost" size="icon" aria-label="Quitar producto" onClick={() => removeLine(line.newId)}>
            <Trash2 className="h-4 w-4" />
          </Button>
        </span>
      </div>
      {open && <CountedLineOptions line={line} />}
    </li>
  );
});

const CountedLines = memo(function CountedLines() {
  const lines = useWizardOrder((order) => order.orderItems);
  const titles = useLineTitles((state) => state.titles);
  const options = useOpenOptions();
  return lines.map((line) => (
    <CountedLineRow key={line.newId} line={line} title={titles[line.variantId] ?? line.combinationString} open={options.isOpen(line.newId)} onToggle={options.toggle} />
  ));
});

const OtherLines = memo(function OtherLines() {
  const loose = useWizardOrder((order) => order.looseOrderItems);
  const reservations = useWizardOrder((order) => order.reservationOrderItems);
  const titles = useLineTitles((state) => state.titles);
  const options = useOpenOptions();
  return (
    <>
      {loose.map((line) => (
        <li key={line.newId} className="grid gap-1 border-b border-slate-100 pb-2 text-sm dark:border-slate-800">
          <span className="flex items-center justify-between gap-2">
            <span className="grid">
              <span className="flex items-center gap-1">
                <Badge variant="warning-outline">Suelto</Badge>
                {line.isGift && <Badge variant="info">Producto de regalo</Badge>}
              </span>
              <span className="font-medium">{titles[line.variantId] ?? line.combinationString}</span>
              <span className="text-xs text-slate-500">{`Cantidad ${formatNumber(line.quantity)}${line.unitType}`}</span>
            </span>
            <span className="flex items-center gap-1 tabular-nums">
              {formatMoney(line.finalPrice)}
              <OptionsToggle open={options.isOpen(line.newId)} onToggle={() => options.toggle(line.newId)} />
              <Button variant="ghost" size="icon" aria-label="Quitar producto suelto" onClick={() => removeLooseLine(line.newId)}>
                <Trash2 className="h-4 w-4" />
              </Button>
            </span>
          </span>
          {options.isOpen(line.newId) && <LooseLineOptions line={line} />}
        </li>
      ))}
      {reservations.map((line) => (
        <li key={line.id} className="grid gap-0.5 border-b border-slate-100 pb-2 text-sm dark:border-slate-800">
          <span className="flex items-center justify-between">
            <span className="font-medium">{(line.service as { name?: string } | undefined)?.name ?? 'Reserva'}</span>
            <Button variant="ghost" size="icon" aria-label="Quitar reserva" onClick={() => removeReservationLine(line.id)}>
              <Trash2 className="h-4 w-4" />
            </Button>
          </span>
          <Row label="Precio base:" value={formatMoney(line.price)} />
          <Row label="Pago inicial:" value={formatMoney(line.initialPayment)} />
        </li>
      ))}
    </>
  );
});

const CouponField = memo(function CouponField() {
  const findCoupon = useCouponByCode();
  const [code, setCode] = useState('');
  const [busy, setBusy] = useState(false);
  const add = async () => {
    const typed = code;
    setBusy(true);
    try {
      const found = await findCoupon(typed);
      const order = useWizardOrder.getState();
      const outcome = checkCouponEntry({ fieldText: typed, found: found ? [found] : [], appliedCoupons: order.appliedCoupons, buyerId: order.buyerId, now: new Date() });
      if (!outcome.accepted) toast(outcome.toast);
      else {
        order.setCoupons([...order.appliedCoupons, outcome.coupon]);
        setCode('');
      }
    } finally {
      setBusy(false);
    }
  };
  return (
    <div className="grid gap-1">
      <span className="text-sm">Cupón:</span>
      <div className="grid grid-cols-[minmax(0,1fr)_auto] gap-2">
        <InputField placeholder="Ingrese el código de cupón..." value={code} onChange={(event) => setCode(event.target.value)} />
        <Button variant="outline" disabled={!code.trim() || busy} onClick={() => void add()}>
          Agregar cupón
        </Button>
      </div>
    </div>
  );
});

function OtherTax() {
  const [name, setName] = useState('');
  const [percentage, setPercentage] = useState('');
  const [open, setOpen] = useState(false);
  const tax = customTax(name, percentage);
  if (!open)
    return (
      <Button variant="link" size="sm" className="h-auto justify-self-start p-0" onClick={() => setOpen(true)}>
        Agregar otro impuesto
      </Button>
    );
  return (
    <div className="grid grid-cols-[minmax(0,1fr)_80px_auto] gap-2">
      <InputField aria-label="Nombre del impuesto" placeholder="Nombre" value={name} onChange={(event) => setName(event.target.value)} />
      <InputField aria-label="Porcentaje del impuesto" placeholder="%" inputMode="decimal" value={percentage} onChange={(event) => setPercentage(event.target.value)} />
      <Button
        variant="outline"
        size="sm"
        disabled={!tax}
        onClick={() => {
          if (tax) useWizardOrder.getState().addTax(tax);
          setName('');
          setPercentage('');
          setOpen(false);
        }}
      >
        Agregar
      </Button>
    </div>
  );
}

const TaxChoice = memo(function TaxChoice() {
  const taxes = useWizardOrder((order) => order.taxes);
  const order = useWizardOrder.getState();
  const ready = new Set(readyTaxes.map((tax) => tax.id));
  return (
    <div className="grid gap-1 text-sm">
      <div className="flex flex-wrap items-center gap-3">
        <span>Impuestos:</span>
        {readyTaxes.map((tax) => {
          const on = taxes.some((held) => held.id === tax.id);
          return (
            <label key={tax.id} className="flex items-center gap-1">
              <Checkbox checked={on} onCheckedChange={(checked) => (checked ? order.addTax({ id: tax.id, type: tax.type, percentage: tax.percentage }) : order.removeTax(tax))} />
              {tax.label}
            </label>
          );
        })}
        {taxes
          .filter((tax) => !ready.has(tax.id))
          .map((tax) => (
            <label key={tax.id} className="flex items-center gap-1">
              <Checkbox checked onCheckedChange={() => order.removeTax(tax)} />
              {`${tax.type} ${rateText(Number(tax.percentage))}%`}
            </label>
          ))}
      </div>
      <OtherTax />
    </div>
  );
});

/** Uncontrolled: the typed text stays as typed; the field starts from the order's discount. */
const GeneralDiscountField = memo(function GeneralDiscountField() {
  const { discountPercentage, setGeneralDiscount } = useWizardOrder.getState();
  return (
    <label className="grid gap-1 text-sm">
      Descuento general:
      <InputField inputMode="decimal" placeholder="Ingrese un descuento general..." defaultValue={discountPercentage ? String(discountPercentage) : ''} onChange={(event) => setGeneralDiscount({ generalDiscount: event.target.value })} />
    </label>
  );
});

/** The in-store delivery's stock warning, kept (memo): its stock read renders only when the lines or the delivery change. */
const ShortOfStockNote = memo(function ShortOfStockNote() {
  const shippingMethod = useWizardOrder((order) => order.shippingMethod);
  const shortLines = useShortLines();
  if (shippingMethod !== inStoreShippingKind || shortLines.length === 0) return null;
  return <p className="text-sm text-red-600">{shortOfStockTexts.summary}</p>;
});

const CustomTotalChoice = memo(function CustomTotalChoice() {
  const [customOn, setCustomOn] = useState(() => useWizardOrder.getState().hasCustomTotal);
  const actions = useWizardOrder.getState();
  return (
    <>
    <label className="flex items-center gap-2 text-sm">
      <Switch
        checked={customOn}
        onCheckedChange={(on) => {
          setCustomOn(on);
          if (!on) {
            actions.setCustomTotal('');
            actions.setHasCustomTotal(false);
          }
        }}
      />
      Precio personalizado
    </label>
    {customOn && (
      <CurrencyInput
        placeholder="Ingrese el precio personalizado..."
        onValueChange={(text) => {
          actions.setCustomTotal(text);
          actions.setHasCustomTotal(text.trim() !== '');
        }}
      />
    )}
    </>
  );
});

export function OrderSummary() {
  // The figures the summary shows, not the whole order: the lines render in their own rows.
  const order = useWizardOrder(
    useShallow((state) => ({
      orderItems: state.orderItems,
      lineCount: state.orderItems.length + state.looseOrderItems.length + state.reservationOrderItems.length,
      cartOfferPercentDiscounts: state.cartOfferPercentDiscounts,
      cartOfferAmountDiscounts: state.cartOfferAmountDiscounts,
      cartCouponPercentDiscounts: state.cartCouponPercentDiscounts,
      cartCouponAmountDiscounts: state.cartCouponAmountDiscounts,
      shippingPrice: state.shippingPrice,
      totalItemsAmount: state.totalItemsAmount,
      discountPercentage: state.discountPercentage,
      discount: state.discount,
      amountWithoutTaxes: state.amountWithoutTaxes,
      taxes: state.taxes,
      subtotal: state.subtotal,
    })),
  );
  const actions = useWizardOrder.getState();
  const empty = order.lineCount === 0;
  const promotionRows = summaryPromotionRows(order, order.orderItems);
  const shipping = parseMoney(order.shippingPrice);
  return (
    <aside className="flex flex-col gap-3 rounded-lg border border-slate-200 bg-white p-4 dark:border-slate-800 dark:bg-slate-950 lg:w-[360px] lg:shrink-0" aria-label="Resumen de la compra">
      <h2 className="text-base font-semibold">Resumen de la compra</h2>
      {empty ? (
        <p className="text-sm text-slate-500">Aún no has agregado productos a la orden...</p>
      ) : (
        <ul className="flex max-h-64 flex-col gap-2 overflow-auto pr-1">
          <CountedLines />
          <OtherLines />
        </ul>
      )}
      <ShortOfStockNote />
      <Divider />
      <Row label="Subtotal:" value={formatMoney(order.totalItemsAmount || 0)} />
      <OrderListChoice />
      <GeneralDiscountField />
      <CouponField />
      {Number(order.discountPercentage) > 0 && <Row label={`Descuento aplicado (-${formatNumber(order.discountPercentage, 2)}%):`} value={`-${formatMoney(order.discount || 0)}`} />}
      {promotionRows.map((row) => (
        <div key={`${row.badge}-${row.label}`} className="flex items-center justify-between gap-2 text-sm">
          <span className="flex items-center gap-1">
            {row.badge && <Badge variant="success-outline">{row.badge}</Badge>}
            {row.label}
          </span>
          <span className="flex items-center gap-1 tabular-nums">
            {row.amount}
            {row.removableCouponId && (
              <Button variant="ghost" size="icon" aria-label="Quitar cupón" onClick={() => actions.removeCoupon(row.removableCouponId!)}>
                <X className="h-3 w-3" />
              </Button>
            )}
          </span>
        </div>
      ))}
      <Row label="Costo de envío:" value={`${shipping > 0 ? '+' : ''}${formatMoney(shipping)}`} />
      <Row label="Subtotal:" value={formatMoney(order.amountWithoutTaxes || 0)} />
      <TaxChoice />
      {taxRows(order.taxes, parseMoney(order.amountWithoutTaxes)).map((row) => (
        <Row key={row.tax.id} label={row.label} value={`+${formatMoney(row.amount)}`} />
      ))}
      <Divider />
      <Row label="Total:" value={formatMoney(order.subtotal || 0)} strong />
      <CustomTotalChoice />
    </aside>
  );
}
