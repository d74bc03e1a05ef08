// A loose product (sold by weight, volume or length) to add to a sale:
// quantity and price move together, either may be rounded by hand, and a
// gift is worth 0. The card builds the line; the screen adds it.

import { Link } from 'react-router';
import { useState } from 'react';
import { formatAmount, formatMoney, parseApiAmount, parseMoney } from '@/lib/format/money';
import { buildLooseLine, looseAddDisabled, priceForQuantity, quantityForPrice, type LooseEntry, type LooseProductForSale } from '@/domain/sales/loose-line';
import type { LooseOrderItem } from '@/domain/sales/order-lines';
import { Alert, AlertDescription, AlertTitle } from '@/ui/alert';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { Checkbox } from '@/ui/fields';
import { withTexts, type SaleCardTexts } from './sale-card-texts';
import { destinations } from '@/lib/destinations';

export type LooseProductCardProps = {
  product: LooseProductForSale;
  title: string;
  /** What may still be sold, in the sale unit (the stock less what the sale holds). */
  available: number;
  /** The shop, for the link to its loose products when there is no stock. */
  warehouseId: string;
  /** Warn and lock the fields when nothing is left (the search dialog does). */
  warnWithoutStock?: boolean;
  texts?: Partial<SaleCardTexts>;
  newId?: () => string;
  onAdd: (line: LooseOrderItem) => void;
};

const emptyEntry: LooseEntry = { quantity: null, price: null, isGift: false };

const figureText = (value: number | null | undefined) => (value === null || value === undefined ? '' : String(Math.round(value * 1000) / 1000));

export function LooseProductCard({ product, title, available, warehouseId, warnWithoutStock = false, texts, newId = () => crypto.randomUUID(), onAdd }: LooseProductCardProps) {
  const t = withTexts(texts);
  const [entry, setEntry] = useState<LooseEntry>(emptyEntry);
  const [priceText, setPriceText] = useState('');
  const noStock = available <= 0;
  const locked = warnWithoutStock && noStock;
  const unitValue = parseApiAmount(product.unitValue);

  const typeQuantity = (text: string) => {
    if (text.trim() === '') {
      setEntry((current) => ({ ...current, quantity: null, price: null }));
      setPriceText('');
      return;
    }
    const coupled = priceForQuantity(product, Number(text.replace(',', '.')), available);
    setEntry((current) => ({ ...current, ...coupled }));
    setPriceText(formatAmount(coupled.price));
  };
  const typePrice = (text: string) => {
    setPriceText(text);
    if (text.trim() === '') {
      setEntry((current) => ({ ...current, quantity: null, price: null }));
      return;
    }
    const coupled = quantityForPrice(product, parseMoney(text), available);
    setEntry((current) => ({ ...current, ...coupled }));
  };

  const add = () => {
    onAdd(buildLooseLine(newId(), product, entry));
    setEntry(emptyEntry);
    setPriceText('');
  };

  const field = 'h-9 w-full rounded-md border border-slate-300 bg-white px-2 text-sm disabled:bg-slate-100 dark:border-slate-700 dark:bg-slate-950';
  return (
    <article className="grid gap-2 rounded-lg border border-dashed border-slate-300 bg-slate-50 p-3 text-sm dark:border-slate-700 dark:bg-slate-900" aria-label={`${t.loose} ${title}`}>
      <div className="flex flex-wrap items-center justify-between gap-2">
        <span className="flex items-center gap-2">
          <Badge variant="info">{t.loose}</Badge>
          <span className="font-medium">{title}</span>
        </span>
        <span className="text-slate-600 dark:text-slate-300">
          {formatMoney(parseApiAmount(product.unitPrice))} {t.each} {formatAmount(unitValue).replace(/,00$/, '')}
          {product.unitType}
        </span>
      </div>
      <p className="text-slate-500">
        {t.available} {figureText(available)}
        {product.unitType}
      </p>
      {locked && (
        <Alert variant="warning">
          <div>
            <AlertTitle>{t.looseNoStockTitle}</AlertTitle>
            <AlertDescription>
              {t.looseNoStockBefore}{' '}
              <Link className="font-medium underline" to={destinations.inventarioSueltosByWarehouseId.href({ warehouseId })}>
                {t.looseNoStockLink}
              </Link>{' '}
              {t.looseNoStockAfter}
            </AlertDescription>
          </div>
        </Alert>
      )}
      <div className="grid grid-cols-2 gap-2">
        <label className="grid gap-1">
          <span>
            {t.quantity} ({product.unitType})
          </span>
          <input className={field} inputMode="decimal" disabled={locked} value={figureText(entry.quantity)} onChange={(event) => typeQuantity(event.target.value)} />
        </label>
        <label className="grid gap-1">
          <span>{t.price}</span>
          <input className={field} inputMode="decimal" disabled={locked} value={priceText} onChange={(event) => typePrice(event.target.value)} />
        </label>
      </div>
      {entry.replacementQuantity !== undefined && (
        <label className="grid gap-1">
          <span>{t.newQuantity}</span>
          <input className={field} inputMode="decimal" value={figureText(entry.replacementQuantity)} onChange={(event) => setEntry((current) => ({ ...current, replacementQuantity: event.target.value.trim() === '' ? null : Math.max(0, Number(event.target.value.replace(',', '.')) || 0) }))} />
        </label>
      )}
      {entry.replacementPrice !== undefined && (
        <label className="grid gap-1">
          <span>{t.newPrice}</span>
          <input className={field} inputMode="decimal" value={entry.replacementPrice === null ? '' : formatAmount(entry.replacementPrice)} onChange={(event) => setEntry((current) => ({ ...current, replacementPrice: event.target.value.trim() === '' ? null : Math.max(0, parseMoney(event.target.value)) }))} />
        </label>
      )}
      <div className="flex flex-wrap items-center gap-2">
        {entry.replacementQuantity === undefined && entry.replacementPrice === undefined ? (
          <>
            <Button type="button" size="sm" variant="outline" disabled={locked} onClick={() => setEntry((current) => ({ ...current, replacementQuantity: null }))}>
              {t.roundQuantity}
            </Button>
            <Button type="button" size="sm" variant="outline" disabled={locked} onClick={() => setEntry((current) => ({ ...current, replacementPrice: null }))}>
              {t.roundPrice}
            </Button>
          </>
        ) : (
          <Button type="button" size="sm" variant="ghost" onClick={() => setEntry((current) => ({ ...current, replacementQuantity: undefined, replacementPrice: undefined }))}>
            {t.cancel}
          </Button>
        )}
        <label className="flex items-center gap-2">
          <Checkbox checked={entry.isGift} disabled={locked} onCheckedChange={(checked) => setEntry((current) => ({ ...current, isGift: checked === true }))} />
          {t.gift}
        </label>
        <Button type="button" size="sm" className="ml-auto" disabled={locked || looseAddDisabled(product, entry, available)} onClick={add}>
          {t.addLoose}
        </Button>
      </div>
    </article>
  );
}
