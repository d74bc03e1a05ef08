// "Ver más opciones...": the plan, the supplier, the stock of each supplier,
// the price summary and the gift box of a counted product card.

import { formatMoney } from '@/lib/format/money';
import type { Option } from '@/lib/enums';
import { availableOf, supplierOptions, type InventorySupplier } from '@/domain/sales/supplier-choice';
import { Modal } from '@/ui/dialogs';
import { Checkbox, SelectField } from '@/ui/fields';
import type { ProductCardFigures } from './product-card-state';
import type { SaleCardTexts } from './sale-card-texts';

export type ProductCardOptionsProps = {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  name: string;
  texts: SaleCardTexts;
  suppliers: readonly InventorySupplier[];
  supplierId: string | null;
  onSupplier: (supplierId: string) => void;
  /** Undefined: the card offers no plans. */
  planOptions?: Option[];
  planId: string;
  onPlan: (planId: string) => void;
  figures: ProductCardFigures;
  isGift: boolean;
  onGift: (isGift: boolean) => void;
};

const signed = (amount: number) => `${amount < 0 ? '-' : '+'}${formatMoney(Math.abs(amount))}`;

export function ProductCardOptions({ open, onOpenChange, name, texts: t, suppliers, supplierId, onSupplier, planOptions, planId, onPlan, figures, isGift, onGift }: ProductCardOptionsProps) {
  const active = suppliers.filter((entry) => entry.isActive);
  const planLabel = planOptions?.find((option) => option.value === planId && planId !== '')?.label;
  const { line } = figures;
  return (
    <Modal open={open} onOpenChange={onOpenChange} title={planOptions ? t.planOptionsTitle : t.moreOptionsTitle} subtitle={name}>
      <div className="grid w-[min(28rem,85vw)] gap-4 text-sm">
        {planOptions && (
          // "Sin plan de precios" is a choice of its own, so the list has no placeholder.
          <label className="grid gap-1 text-sm font-medium text-slate-700 dark:text-slate-300">
            {t.plan}
            <select value={planId} onChange={(event) => onPlan(event.target.value)} className="h-9 rounded-md border border-slate-300 bg-white px-3 text-sm font-normal text-slate-900 dark:border-slate-700 dark:bg-slate-950 dark:text-slate-100">
              {planOptions.map((option) => (
                <option key={option.value} value={option.value}>
                  {option.label}
                </option>
              ))}
            </select>
          </label>
        )}
        {suppliers.length > 1 && <SelectField label={t.chooseSupplier} options={supplierOptions(suppliers)} value={supplierId ?? ''} onChange={onSupplier} />}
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
        <div className="grid gap-1 rounded-md bg-slate-50 p-3 dark:bg-slate-900">
          <p className="mb-1 font-medium">{t.priceSummary}</p>
          <p className="flex justify-between">
            <span>{t.basePrice}</span>
            <span>{formatMoney(line.basePrice)}</span>
          </p>
          {planOptions && (
            <p className="flex justify-between gap-4">
              <span>{t.appliedPlan}</span>
              <span className="text-right">{planLabel ? `${planLabel} ${signed(line.priceWithPlan - line.basePrice)}` : planOptions[0]?.label}</span>
            </p>
          )}
          <p className="flex justify-between font-semibold">
            <span>{t.finalPrice}</span>
            <span>{formatMoney(figures.finalPrice)}</span>
          </p>
        </div>
        <label className="flex items-center gap-2">
          <Checkbox checked={isGift} onCheckedChange={(checked) => onGift(checked === true)} />
          {t.gift}
        </label>
      </div>
    </Modal>
  );
}
