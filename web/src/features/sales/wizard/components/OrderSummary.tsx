// "Resumen de la compra": the lines with their steppers, the discounts, the
// coupon field, the cart promotions, shipping, taxes and the total. Each part
// reads its own slices of the order, so a change renders only what shows it.

import { useShallow } from 'zustand/react/shallow';
import { summaryPromotionRows } from '@/domain/promotions/descriptions';
import { taxRows } from '@/domain/sales/order-taxes';
import { formatMoney, parseMoney } from '@/lib/format/money';
import { formatNumber } from '@/lib/format/numbers';
import { Divider } from '@/ui/feedback';
import { useWizardOrder } from '../hooks/wizard-order';
import { OrderListChoice } from './OrderListChoice';
import { CountedLines } from './summary/CountedLines';
import { CouponField } from './summary/CouponField';
import { CustomTotalChoice } from './summary/CustomTotalChoice';
import { GeneralDiscountField } from './summary/GeneralDiscountField';
import { OtherLines } from './summary/OtherLines';
import { PromotionRows } from './summary/PromotionRows';
import { ShortOfStockNote } from './summary/ShortOfStockNote';
import { SummaryRow } from './summary/SummaryRow';
import { TaxChoice } from './summary/TaxChoice';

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
      <SummaryRow label="Subtotal:" value={formatMoney(order.totalItemsAmount || 0)} />
      <OrderListChoice />
      <GeneralDiscountField />
      <CouponField />
      {Number(order.discountPercentage) > 0 && <SummaryRow label={`Descuento aplicado (-${formatNumber(order.discountPercentage, 2)}%):`} value={`-${formatMoney(order.discount || 0)}`} />}
      <PromotionRows rows={promotionRows} onRemoveCoupon={actions.removeCoupon} />
      <SummaryRow label="Costo de envío:" value={`${shipping > 0 ? '+' : ''}${formatMoney(shipping)}`} />
      <SummaryRow label="Subtotal:" value={formatMoney(order.amountWithoutTaxes || 0)} />
      <TaxChoice />
      {taxRows(order.taxes, parseMoney(order.amountWithoutTaxes)).map((row) => (
        <SummaryRow key={row.tax.id} label={row.label} value={`+${formatMoney(row.amount)}`} />
      ))}
      <Divider />
      <SummaryRow label="Total:" value={formatMoney(order.subtotal || 0)} strong />
      <CustomTotalChoice />
    </aside>
  );
}
