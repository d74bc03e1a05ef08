// A summary line's own price edits, folded behind a small control so the
// summary stays short: the individual discount and, for counted lines, the
// final price typed by the seller.

import { SlidersHorizontal } from 'lucide-react';
import { useState } from 'react';
import type { LooseOrderItem, OrderItem } from '@/domain/sales/order-lines';
import { formatMoney } from '@/lib/format/money';
import { rateText } from '@/domain/sales/rate-label';
import { Button } from '@/ui/button';
import { CurrencyInput } from '@/ui/fields';
import { Input } from '@/ui/input';
import { Switch } from '@/ui/switch';
import { setLineDiscount, setLineFinalPrice, setLooseLineDiscount } from '../hooks/cart-lines';

const rateShown = (rate: number | null | undefined) => (rate === null || rate === undefined ? '' : String(rate).replace('.', ','));

export function OptionsToggle({ open, onToggle }: { open: boolean; onToggle: () => void }) {
  return (
    <Button variant={open ? 'secondary' : 'ghost'} size="icon" aria-label="Más opciones" aria-expanded={open} onClick={onToggle}>
      <SlidersHorizontal className="h-4 w-4" />
    </Button>
  );
}

/** "Descuento individual": applied as typed; text that is no percentage is shown as wrong and not applied. */
function DiscountField({ rate, onRate }: { rate: number | null | undefined; onRate: (text: string) => boolean }) {
  const [text, setText] = useState(rateShown(rate));
  const [wrong, setWrong] = useState(false);
  return (
    <label className="grid content-start gap-1 text-xs">
      Descuento individual
      <Input
        squared
        inputMode="decimal"
        placeholder="0"
        endAdornment={<span className="text-slate-400">%</span>}
        value={text}
        errors={wrong ? ['Ingrese un porcentaje entre 0 y 100'] : []}
        onChange={(event) => {
          setText(event.target.value);
          setWrong(!onRate(event.target.value));
        }}
        // The field shows what the line holds once the seller leaves it (a rate above 100 is 100).
        onBlur={() => !wrong && setText(rateShown(rate))}
      />
    </label>
  );
}

export function CountedLineOptions({ line }: { line: OrderItem }) {
  const [customOn, setCustomOn] = useState(Boolean(line.hasCustomFinalPrice));
  return (
    <div className="grid grid-cols-2 gap-2 rounded-md bg-slate-50 p-2 dark:bg-slate-900" data-testid="line-options">
      <DiscountField
        rate={line.discountRate}
        onRate={(text) => {
          const applied = setLineDiscount(line.newId, text);
          // A discount works the amount again, so a typed final price no longer stands.
          if (applied) setCustomOn(false);
          return applied;
        }}
      />
      <div className="grid content-start gap-1 text-xs">
        <label className="flex items-center gap-2">
          <Switch
            checked={customOn}
            disabled={line.isGift}
            onCheckedChange={(on) => {
              setCustomOn(on);
              if (!on) setLineFinalPrice(line.newId, '');
            }}
          />
          Precio personalizado
        </label>
        {customOn && <CurrencyInput squared aria-label="Cambiar precio final" placeholder="Cambiar precio final" onValueChange={(text) => setLineFinalPrice(line.newId, text)} />}
      </div>
      {Number(line.discountRate) > 0 && (
        <p className="col-span-2 text-xs text-slate-500">{`Precio unitario con descuento (-${rateText(Number(line.discountRate))}%): ${formatMoney(line.priceWithDiscount)}`}</p>
      )}
    </div>
  );
}

export function LooseLineOptions({ line }: { line: LooseOrderItem }) {
  return (
    <div className="grid grid-cols-2 gap-2 rounded-md bg-slate-50 p-2 dark:bg-slate-900" data-testid="line-options">
      <DiscountField rate={line.discountRate} onRate={(text) => setLooseLineDiscount(line.newId, text)} />
    </div>
  );
}
