// A counted product to add to a sale: supplier, quantity, gift, and the
// prices it will be sold at. The card builds the line; the screen decides
// what adding means (duplicates, stock reservation, its toast).

import { Minus, Package, Plus } from 'lucide-react';
import { useState } from 'react';
import { formatMoney } from '@/lib/format/money';
import type { OrderItem } from '@/domain/sales/order-lines';
import type { VariantForSale } from '@/domain/sales/retail-line';
import { availableOf, supplierOptions, type InventorySupplier } from '@/domain/sales/supplier-choice';
import { Alert, AlertDescription } from '../alert';
import { Button } from '../button';
import { Modal } from '../dialogs';
import { Checkbox, SelectField } from '../fields';
import { cardQuantity, initialSupplier, productCardFigures, productCardLine, type ProductCardChoice } from './product-card-state';
import { withTexts, type SaleCardTexts } from './sale-card-texts';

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
  /** The unit price shown, when the screen prices the line otherwise (default: the supplier's retail price). */
  priceOf?: (supplierId: string | null) => number;
  newId?: () => string;
  onAdd: (line: OrderItem) => void;
};

export function ProductSaleCard({ title, variantLabel, image, variant, suppliers, allowOverselling, heldUnits, texts, priceOf, newId = () => crypto.randomUUID(), onAdd }: ProductSaleCardProps) {
  const t = withTexts(texts);
  const [choice, setChoice] = useState<ProductCardChoice>(() => ({ supplierId: initialSupplier(suppliers, allowOverselling), quantity: 1, isGift: false }));
  const [moreOpen, setMoreOpen] = useState(false);
  const held = heldUnits?.(choice.supplierId) ?? 0;
  const figures = productCardFigures(variant, suppliers, choice, { allowOverselling, held, priceOf });
  const limits = { available: figures.available, allowOverselling };
  const setQuantity = (typed: number) => setChoice((current) => ({ ...current, quantity: cardQuantity(typed, limits) }));
  const active = suppliers.filter((entry) => entry.isActive);
  const shownWarning = figures.warning ? (figures.warning.title === 'Stock negativo!' ? t.negativeStock : figures.warning.blocksAdd ? t.noStock : t.lastUnits) : undefined;

  const add = () => {
    onAdd(productCardLine(newId(), variant, choice));
    setChoice((current) => ({ ...current, quantity: 1 }));
  };

  const name = variantLabel ? `${title} - ${variantLabel}` : title;
  return (
    <article className="flex flex-col gap-3 rounded-lg border border-slate-200 bg-white p-3 shadow-sm dark:border-slate-800 dark:bg-slate-950" aria-label={name}>
      <div className="flex items-start gap-3">
        {image ? <img src={image} alt="" className="h-12 w-12 rounded object-cover" /> : <span className="flex h-12 w-12 items-center justify-center rounded bg-slate-100 text-slate-400 dark:bg-slate-800"><Package className="h-6 w-6" /></span>}
        <div className="min-w-0 flex-1">
          <p className="truncate font-medium text-slate-900 dark:text-slate-100">{name}</p>
          <p className="text-sm text-slate-500">
            {choice.supplierId === null ? t.noSupplier : `${figures.available} ${t.units}`}
          </p>
        </div>
        <p className="whitespace-nowrap font-semibold">{formatMoney(figures.basePrice)}</p>
      </div>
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
            className="h-9 w-14 rounded-md border border-slate-300 bg-white text-center text-sm dark:border-slate-700 dark:bg-slate-950"
          />
          <Button type="button" size="icon" variant="outline" aria-label="Sumar" disabled={!allowOverselling && choice.quantity >= figures.available} onClick={() => setQuantity(choice.quantity + 1)}>
            <Plus className="h-4 w-4" />
          </Button>
        </div>
        <Button type="button" variant="link" size="sm" onClick={() => setMoreOpen(true)}>
          {t.moreOptions}
        </Button>
        <Button type="button" size="sm" disabled={figures.addDisabled} onClick={add}>
          {t.add}
        </Button>
      </div>
      <Modal open={moreOpen} onOpenChange={setMoreOpen} title={t.moreOptionsTitle} subtitle={name}>
        <div className="grid w-[min(28rem,85vw)] gap-4 text-sm">
          {suppliers.length > 1 && (
            <SelectField
              label={t.chooseSupplier}
              options={supplierOptions(suppliers)}
              value={choice.supplierId ?? ''}
              onChange={(supplierId) => setChoice((current) => ({ ...current, supplierId, quantity: 1 }))}
            />
          )}
          <div>
            <p className="font-medium">{t.stockBySupplier}</p>
            <ul className="mt-1 grid gap-1">
              {active.map((entry) => (
                <li key={entry.supplierId} className="flex justify-between">
                  <span>{entry.name ?? entry.supplierId}:</span>
                  <span>
                    {availableOf(entry)} {t.units}
                  </span>
                </li>
              ))}
            </ul>
          </div>
          <div className="rounded-md bg-slate-50 p-3 dark:bg-slate-900">
            <p className="mb-1 font-medium">{t.priceSummary}</p>
            <p className="flex justify-between">
              <span>{t.basePrice}</span>
              <span>{formatMoney(figures.basePrice)}</span>
            </p>
            <p className="flex justify-between font-semibold">
              <span>{t.finalPrice}</span>
              <span>{formatMoney(figures.finalPrice)}</span>
            </p>
          </div>
          <label className="flex items-center gap-2">
            <Checkbox checked={choice.isGift} onCheckedChange={(checked) => setChoice((current) => ({ ...current, isGift: checked === true }))} />
            {t.gift}
          </label>
        </div>
      </Modal>
    </article>
  );
}
