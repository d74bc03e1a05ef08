// "Editar producto": plan, individual discount, quantity and, when the price
// moved since the sale, which base price the line keeps.

import { useState } from 'react';
import { changeQuantity, setIndividualDiscount, typedRate } from '@/domain/sales/line-edits';
import type { OrderItem, PlanType } from '@/domain/sales/order-lines';
import { rateLabel } from '@/domain/sales/rate-label';
import { planRate } from '@/domain/sales/plan-price';
import { formatMoney, parseMoney } from '@/lib/format/money';
import { useRetailPlans } from '@/services/pricing/pricing-reads';
import type { SalesOrder, SalesOrderItem } from '@/services/sales/sales-order';
import { useVariantPrices } from '@/services/sales/variant-reads';
import { Alert, AlertDescription } from '@/ui/alert';
import { Button } from '@/ui/button';
import { SelectField } from '@/ui/fields';
import { Input } from '@/ui/input';
import { Switch } from '@/ui/switch';
import { useSaleBusiness } from '../../quick-sale/api/quick-sale-reads';
import { changePlan, choosePrice, countedEditBlocked, currentPrice, priceChanged } from '../counted-line-edit';
import { countedItemBody, editPaths } from '../edit-requests';
import { countedDraft } from '../line-drafts';
import { quantityIncreaseRefusal } from '../stock-checks';
import { useLineStocks } from '../use-line-stocks';
import { useOrderEdit } from '../use-order-edit';
import { EditDialog } from './EditDialog';
import { formatNumber } from '@/lib/format/numbers';

export const lineEditTexts = {
  success: { title: 'Producto editado', description: 'El producto de la orden fue editado correctamente' },
  failure: { title: 'Error al editar producto', description: 'Ocurrió un error al editar el producto de la orden' },
};

const noPlan = 'none';
const rateText = (rate: number | null) => (rate === null ? '' : String(rate).replace('.', ','));

function Figure({ label, value }: { label: string; value: string }) {
  return (
    <p className="flex justify-between">
      <span className="text-slate-500">{label}</span>
      <span className="font-medium">{value}</span>
    </p>
  );
}

export function CountedLineEdit({ order, line }: { order: SalesOrder; line: SalesOrderItem }) {
  const [open, setOpen] = useState(false);
  const [draft, setDraft] = useState<OrderItem>(() => countedDraft(line));
  const [start, setStart] = useState<OrderItem>(draft);
  const [priceChoiceMade, setPriceChoiceMade] = useState(false);
  const [customOn, setCustomOn] = useState(false);
  const [customPrice, setCustomPrice] = useState('');
  // The discount as typed: read back from the line's rate, "10," would lose its comma on the way to "10,5".
  const [discountText, setDiscountText] = useState('');
  const { send, isPending } = useOrderEdit(lineEditTexts);
  const { allowOverselling } = useSaleBusiness();
  const stocks = useLineStocks([line.inventoryId], open);
  const plans = useRetailPlans({ enabled: open, extraKey: ['order-edit'] });
  const prices = useVariantPrices(line.variantId, open);
  const title = line.rel_product?.title ?? 'Producto';
  const record = prices.data?.[0]?.rel_prices?.find((price) => price.supplierId === line.supplierId);
  const today = currentPrice(record, order.buyerType === 'wholesaler');
  const changed = !priceChoiceMade && priceChanged(start, today);
  const offered = plans.items
    .filter((plan) => plan.isActive !== false && (plan.price_plans_buyers ?? []).some((link) => link.buyerId === order.buyerId) && (plan.price_plans_products ?? []).some((entry) => entry.productId === line.productId))
    .map((plan) => ({ id: plan.id, name: plan.name, rate: plan.rate, type: plan.type }));
  // The plan the line was sold with stays on offer even when the client no longer has it.
  const own = line.rel_plan && !offered.some((plan) => plan.id === line.rel_plan?.id) ? [{ id: line.rel_plan.id, name: line.rel_plan.name ?? 'Plan', rate: line.rel_plan.rate, type: line.rel_plan.type as PlanType }] : [];
  const clientPlans = [...own, ...offered];
  const refusal = quantityIncreaseRefusal({ title }, start.quantity, draft.quantity, stocks.stockOf(line.inventoryId), allowOverselling);
  const sent = customOn ? { ...draft, finalPrice: Math.max(0, parseMoney(customPrice)), hasCustomFinalPrice: true } : draft;

  const openWith = (next: boolean) => {
    if (next) {
      const fresh = countedDraft(line);
      setDraft(fresh);
      setStart(fresh);
      setPriceChoiceMade(false);
      setCustomOn(false);
      setCustomPrice('');
      setDiscountText(rateText(fresh.discountRate));
    }
    setOpen(next);
  };
  const pickPlan = (id: string) => {
    const plan = clientPlans.find((entry) => entry.id === id);
    setDraft((current) => changePlan(current, plan ? { id: plan.id, rate: plan.rate, type: plan.type } : null));
  };
  return (
    <EditDialog
      order={order}
      open={open}
      onOpenChange={openWith}
      label={`Editar ${title}`}
      title="Editar producto"
      pending={isPending}
      blocked={changed || countedEditBlocked(draft, refusal) || (!allowOverselling && !stocks.ready)}
      onConfirm={async () => {
        await send({ method: 'PUT', path: editPaths.item(order.id, line.id), body: { item: countedItemBody(sent) } });
        setOpen(false);
      }}
    >
      <p className="font-medium">{title}</p>
      <Figure label="Proveedor: " value={line.rel_supplier?.name ?? line.supplierId ?? 'Sin proveedor'} />
      <Figure label="Precio base: " value={formatMoney(draft.basePrice)} />
      {changed && today !== undefined && (
        <Alert variant="warning">
          <AlertDescription className="grid gap-2">
            <span>Desde el momento de creación de esta orden hasta hoy, el precio de este producto ha cambiado. Por lo tanto, el precio de este producto en la orden es diferente al precio actual.</span>
            <span>¿Desea mantener el precio de la orden o elegir el precio actualizado?</span>
            <span>
              Precio del ítem en la orden: <strong>{formatMoney(start.basePrice)}</strong> · Precio actualizado: <strong>{formatMoney(today)}</strong>
            </span>
            <span className="flex gap-2">
              <Button type="button" size="sm" variant="outline" onClick={() => (setDraft((current) => choosePrice(current, { keep: true })), setPriceChoiceMade(true))}>
                Mantener el precio
              </Button>
              <Button type="button" size="sm" onClick={() => (setDraft((current) => choosePrice(current, { keep: false, current: today, baseCost: record?.baseCost })), setPriceChoiceMade(true))}>
                Elegir precio actualizado
              </Button>
            </span>
          </AlertDescription>
        </Alert>
      )}
      {draft.hasCustomPrice && <p className="text-slate-500">Este producto tiene un precio personalizado.</p>}
      <Figure label="Plan aplicado:" value={draft.planId ? rateLabel(clientPlans.find((plan) => plan.id === draft.planId)?.name ?? 'Plan', draft.planType, planRate(draft.planType, draft.planRate)) : 'Sin plan de precios'} />
      <SelectField
        label="Plan de precios"
        options={[{ value: noPlan, label: 'Sin plan de precios' }, ...clientPlans.map((plan) => ({ value: plan.id, label: rateLabel(plan.name, plan.type, planRate(plan.type, plan.rate)) }))]}
        value={draft.planId ?? noPlan}
        onChange={pickPlan}
      />
      <Figure label="Subtotal: " value={formatMoney(draft.priceWithPlan * draft.quantity)} />
      <Input
        label="Descuento individual"
        inputMode="decimal"
        value={discountText}
        onChange={(event) => {
          const text = event.target.value;
          setDiscountText(text);
          // Text that reads as no percentage leaves the discount as it was.
          if (typedRate(text) !== undefined) setDraft((current) => setIndividualDiscount(current, text));
        }}
        onBlur={() => setDiscountText(rateText(draft.discountRate))}
        endAdornment="%"
      />
      {(draft.discountRate ?? 0) > 0 && (
        <p className="text-slate-500">
          Descuento individual: {formatNumber(draft.discountRate, 2)}% (-{formatMoney(draft.discountValue ?? 0)})
        </p>
      )}
      <Input label="Cantidad" type="number" min={1} value={draft.quantity} onChange={(event) => setDraft((current) => changeQuantity(current, Number(event.target.value)) ?? current)} />
      {refusal && (
        <Alert variant="destructive">
          <AlertDescription>{refusal}</AlertDescription>
        </Alert>
      )}
      <label className="flex items-center gap-2">
        <Switch checked={customOn} onCheckedChange={setCustomOn} aria-label="Precio personalizado" />
        Precio personalizado
      </label>
      {customOn && <Input label="Precio final" kind="currency" inputMode="decimal" value={customPrice} onChange={(event) => setCustomPrice(event.target.value)} />}
      <Figure label="Precio final:" value={formatMoney(sent.finalPrice)} />
    </EditDialog>
  );
}
