// A counted product to add to a sale: supplier, quantity, gift, and the
// prices it will be sold at. The card builds the line; the screen decides
// what adding means (duplicates, stock reservation, its toast). What the card
// offers beyond that comes from its props: the client's plans, a typed base
// price, the surcharge preview, the variant's offers, and for an order edit an
// individual discount and a typed final price. The counter passes none of
// them and sells at the listed price.

import { Minus, Package, Plus } from 'lucide-react';
import { useState } from 'react';
import { formatMoney } from '@/lib/format/money';
import type { Offer } from '@/domain/promotions/promotion';
import type { OrderItem } from '@/domain/sales/order-lines';
import { canChooseCustomPrice, supplierPrice, type VariantForSale } from '@/domain/sales/retail-line';
import { cardPlanChoices, chosenPlanId, type CardPlans } from '@/domain/sales/sale-card-pricing';
import { availableOf, type InventorySupplier } from '@/domain/sales/supplier-choice';
import { Alert, AlertDescription } from '@/ui/alert';
import { Button } from '@/ui/button';
import { Checkbox, CurrencyInput } from '@/ui/fields';
import { CardOffers } from './CardOffers';
import { ProductCardOptions } from './ProductCardOptions';
import { cardQuantity, initialSupplier, productCardFigures, productCardLine, type ProductCardChoice } from './product-card-state';
import { withTexts, type SaleCardTexts } from './sale-card-texts';
import { SurchargePreview, type CardPaymentMethods } from './SurchargePreview';
import { imageSource } from '@/lib/files/image-source';

export type ProductSaleCardProps = {
  title: string;
  variantLabel?: string;
  image?: string | null;
  variant: VariantForSale;
  /** The variant's supplier entries in the shop (inactive ones are never chosen). */
  suppliers: readonly InventorySupplier[];
  allowOverselling: boolean;
  /** Units of this variant and supplier the sale already holds. */
  heldUnits?: (supplierId: string | null) => number;
  texts?: Partial<SaleCardTexts>;
  /** The client's plans; without them the line takes none. */
  plans?: CardPlans;
  /** Offers "Elegir precio personalizado". */
  customPrice?: boolean;
  /** Offers "Ver medios de pago". */
  paymentMethods?: CardPaymentMethods;
  /** The variant's offers in force ("Ofertas:"). */
  offers?: readonly Offer[];
  /** Offers "Descuento individual" and a typed final price (a retail line added to an order). */
  lineAdjustments?: boolean;
  /** Holds "Agregar producto" while the caller's request runs. */
  busy?: boolean;
  newId?: () => string;
  onAdd: (line: OrderItem) => void;
};

/** "Proveedor {name}: 12 unidades disponibles" (one: "1 unidad disponible"). */
const stockLine = (t: SaleCardTexts, name: string, units: number) => `${t.supplier} ${name}: ${units}${units === 1 ? t.unitAvailable : ` ${t.unitsAvailable}`}`;

function Toggle({ checked, disabled, onChange, children }: { checked: boolean; disabled?: boolean; onChange: (checked: boolean) => void; children: string }) {
  return (
    <label className={`flex items-center gap-2 text-sm ${disabled ? 'text-slate-400' : ''}`}>
      <Checkbox checked={checked} disabled={disabled} onCheckedChange={(next) => onChange(next === true)} aria-label={children} />
      {children}
    </label>
  );
}

export function ProductSaleCard(props: ProductSaleCardProps) {
  const { title, variantLabel, image, variant, suppliers, allowOverselling, heldUnits, plans, paymentMethods, offers, busy, newId = () => crypto.randomUUID(), onAdd } = props;
  const t = withTexts(props.texts);
  const [choice, setChoice] = useState<ProductCardChoice>(() => ({ supplierId: initialSupplier(suppliers, allowOverselling), quantity: 1, isGift: false }));
  const [moreOpen, setMoreOpen] = useState(false);
  const [methodsOpen, setMethodsOpen] = useState(false);
  const change = (next: Partial<ProductCardChoice>) => setChoice((current) => ({ ...current, ...next }));
  const held = heldUnits?.(choice.supplierId) ?? 0;
  const figures = productCardFigures(variant, suppliers, choice, { allowOverselling, held, plans });
  const limits = { available: figures.available, allowOverselling };
  const setQuantity = (typed: number) => change({ quantity: cardQuantity(typed, limits) });
  const planOptions = plans ? cardPlanChoices(plans, variant, choice.supplierId).options : undefined;
  const planId = chosenPlanId(plans, variant, choice);
  const customPriceAllowed = canChooseCustomPrice(supplierPrice(variant.prices, choice.supplierId));
  const adjustments = props.lineAdjustments && plans?.kind !== 'wholesale';
  const shownWarning = figures.warning ? (figures.warning.title === 'Stock negativo!' ? t.negativeStock : figures.warning.blocksAdd ? t.noStock : t.lastUnits) : undefined;
  const planLabel = planId ? planOptions?.find((option) => option.value === planId)?.label : undefined;

  const add = () => {
    onAdd(productCardLine(newId(), variant, choice, plans));
    change({ quantity: 1 });
  };

  const name = variantLabel ? `${title} - ${variantLabel}` : title;
  return (
    <article className="flex flex-col gap-3 rounded-lg border border-slate-200 bg-white p-3 edge-raised dark:border-slate-800 dark:bg-slate-950" aria-label={name}>
      <div className="flex items-start gap-3">
        {image ? <img src={imageSource(image)} alt="" className="h-12 w-12 rounded object-cover" /> : <span className="flex h-12 w-12 items-center justify-center rounded bg-slate-100 text-slate-400 dark:bg-slate-800"><Package className="h-6 w-6" /></span>}
        <div className="min-w-0 flex-1">
          <p className="truncate font-medium text-slate-900 dark:text-slate-100">{name}</p>
          {choice.supplierId === null ? (
            <p className="text-sm text-slate-500">{t.noSupplier}</p>
          ) : (
            <ul className="text-sm text-slate-500" aria-label={t.stockBySupplier}>
              {suppliers
                .filter((entry) => entry.isActive)
                .map((entry) => (
                  <li key={entry.supplierId}>{stockLine(t, entry.name ?? entry.supplierId, Math.max(0, availableOf(entry) - (heldUnits?.(entry.supplierId) ?? 0)))}</li>
                ))}
            </ul>
          )}
          {planLabel && <p className="truncate text-xs text-slate-500">{`${t.appliedPlan} ${planLabel}`}</p>}
        </div>
        <div className="text-right">
          <p className="whitespace-nowrap font-semibold" aria-label="Precio">
            {formatMoney(figures.line.priceWithPlan)}
          </p>
          {planLabel && figures.line.priceWithPlan !== figures.line.basePrice && <p className="whitespace-nowrap text-xs text-slate-400 line-through">{formatMoney(figures.line.basePrice)}</p>}
        </div>
      </div>
      {(props.customPrice || adjustments) && (
        <div className="flex flex-wrap items-start gap-x-6 gap-y-2">
          {props.customPrice && (
            <div className="grid gap-1">
              <Toggle checked={choice.customPrice !== undefined} disabled={!customPriceAllowed} onChange={(on) => change({ customPrice: on ? '' : undefined })}>
                {t.customPrice}
              </Toggle>
              {choice.customPrice !== undefined && customPriceAllowed && (
                <div className="w-44">
                  <CurrencyInput aria-label={t.customPriceField} placeholder="0,00" squared autoFocus value={choice.customPrice} onValueChange={(text) => change({ customPrice: text })} />
                </div>
              )}
            </div>
          )}
          {adjustments && (
            <>
              <label className="flex items-center gap-2 text-sm">
                {t.individualDiscount}
                <input
                  aria-label={t.individualDiscount}
                  inputMode="decimal"
                  placeholder="0"
                  value={choice.discount ?? ''}
                  onChange={(event) => change({ discount: event.target.value })}
                  className="h-8 w-16 rounded-md border border-slate-300 bg-white px-2 text-right text-sm dark:border-slate-700 dark:bg-slate-950"
                />
                %
              </label>
              <div className="grid gap-1">
                <Toggle checked={choice.customFinalPrice !== undefined} onChange={(on) => change({ customFinalPrice: on ? '' : undefined })}>
                  {t.customFinalPrice}
                </Toggle>
                {choice.customFinalPrice !== undefined && (
                  <div className="w-44">
                    <CurrencyInput aria-label={t.customFinalPriceField} placeholder="0,00" squared autoFocus value={choice.customFinalPrice} onValueChange={(text) => change({ customFinalPrice: text })} />
                  </div>
                )}
              </div>
            </>
          )}
        </div>
      )}
      {offers && <CardOffers offers={offers} title={t.offers} />}
      {shownWarning && (
        <Alert variant={figures.warning?.blocksAdd ? 'destructive' : 'warning'}>
          <AlertDescription>{shownWarning}</AlertDescription>
        </Alert>
      )}
      <div className="flex flex-wrap items-center justify-between gap-2">
        <div className="flex items-center gap-1" role="group" aria-label={t.quantity}>
          <Button type="button" size="icon" variant="outline" aria-label="Restar" disabled={choice.quantity <= 1} onClick={() => setQuantity(choice.quantity - 1)}>
            <Minus className="h-4 w-4" />
          </Button>
          <input
            aria-label={t.quantity}
            type="number"
            min={1}
            value={choice.quantity}
            onChange={(event) => setQuantity(Number(event.target.value))}
            className="h-9 w-14 rounded-md border border-slate-300 bg-white text-center text-sm [appearance:textfield] dark:border-slate-700 dark:bg-slate-950 [&::-webkit-inner-spin-button]:appearance-none"
          />
          <Button type="button" size="icon" variant="outline" aria-label="Sumar" disabled={!allowOverselling && choice.quantity >= figures.available} onClick={() => setQuantity(choice.quantity + 1)}>
            <Plus className="h-4 w-4" />
          </Button>
        </div>
        <div className="flex flex-wrap items-center gap-1">
          {paymentMethods && (
            <Button type="button" variant="link" size="sm" aria-expanded={methodsOpen} onClick={() => setMethodsOpen((open) => !open)}>
              {t.paymentMethods}
            </Button>
          )}
          <Button type="button" variant="link" size="sm" onClick={() => setMoreOpen(true)}>
            {t.moreOptions}
          </Button>
        </div>
        <Button type="button" size="sm" disabled={figures.addDisabled || busy} onClick={add}>
          {t.add}
        </Button>
      </div>
      {paymentMethods && methodsOpen && <SurchargePreview linePrice={figures.finalPrice} methods={paymentMethods} />}
      <ProductCardOptions
        open={moreOpen}
        onOpenChange={setMoreOpen}
        name={name}
        texts={t}
        suppliers={suppliers}
        supplierId={choice.supplierId}
        // Another supplier has its own stock and prices: start again from one unit and its preselection.
        onSupplier={(supplierId) => change({ supplierId, quantity: 1, planId: undefined, customPrice: undefined })}
        planOptions={planOptions}
        planId={planId}
        onPlan={(next) => change({ planId: next })}
        figures={figures}
        isGift={choice.isGift}
        onGift={(isGift) => change({ isGift })}
      />
    </article>
  );
}
