// The retail and wholesale margins of a price: each chosen as a percentage,
// or worked out from a final price typed on the current final cost.

import { useId, useState } from 'react';
import { marginForFinalPrice, priceForMargin } from '@/domain/pricing/margins';
import { formatAmount, toCents } from '@/lib/format/money';
import { readPercent } from '@/lib/format/percent';
import { Checkbox, CurrencyInput } from '@/ui/fields';
import { PercentInput } from './form-parts';
import { percentText } from './percent-text';

export type Margins = { profitMargin: number; wholesalerProfitMargin: number };

export type ProfitMarginFieldsProps = Margins & {
  /** The final cost the margins are taken on. */
  finalCost: number;
  onChange: (margins: Partial<Margins>) => void;
};

type MarginTexts = {
  title: string;
  percentageChoice: string;
  percentageLabel: string;
  percentagePlaceholder: string;
  belowZero: string;
  /** Names the price field for screen readers; it has no label of its own. */
  priceName: string;
};

const retailTexts: MarginTexts = {
  title: 'Porcentaje de ganancia minorista:',
  percentageChoice: 'Elegir porcentaje de ganancia',
  percentageLabel: 'Porcentaje de ganancia (%)',
  percentagePlaceholder: 'Ingrese el porcentaje de ganancia...',
  belowZero: 'El porcentaje de ganancia no puede ser menor a 0',
  priceName: 'Precio final minorista',
};

const wholesaleTexts: MarginTexts = {
  title: 'Porcentaje de ganancia mayorista:',
  percentageChoice: 'Elegir porcentaje de ganancia mayorista',
  percentageLabel: 'Porcentaje de ganancia mayorista (%)',
  percentagePlaceholder: 'Ingrese el porcentaje de ganancia mayorista...',
  belowZero: 'El porcentaje de ganancia mayorista no puede ser menor a 0',
  priceName: 'Precio final mayorista',
};

const unreadable = 'Ingrese un porcentaje válido';

// The field the other choice works out: shown, not typed in.
const lockedField = 'bg-slate-100! text-slate-500 dark:bg-slate-900!';

function MarginField({ texts, margin, finalCost, onMargin }: { texts: MarginTexts; margin: number; finalCost: number; onMargin: (margin: number) => void }) {
  const id = useId();
  const [mode, setMode] = useState<'percentage' | 'price'>('percentage');
  // What is being typed; once the field is left it shows the margin again.
  const [percentDraft, setPercentDraft] = useState<string | null>(null);
  // A typed price holds only on the final cost it was typed on.
  const [priceDraft, setPriceDraft] = useState<{ text: string; finalCost: number } | null>(null);
  // No margin turns a price on a final cost of 0 into a percentage.
  const priceChoosable = toCents(finalCost) !== 0;
  const byPrice = mode === 'price' && priceChoosable;

  const percentShown = percentDraft ?? percentText(margin);
  const errors = [
    ...(percentDraft !== null && percentDraft.trim() !== '' && readPercent(percentDraft) === undefined ? [unreadable] : []),
    ...(margin < 0 ? [texts.belowZero] : []),
  ];

  const typePercent = (text: string) => {
    setPercentDraft(text);
    const read = text.trim() === '' ? 0 : readPercent(text);
    if (read !== undefined) onMargin(read);
  };
  const typePrice = (formatted: string, price: number | null) => {
    setPriceDraft({ text: formatted, finalCost });
    const next = marginForFinalPrice(price ?? 0, finalCost);
    if (next !== undefined) onMargin(next);
  };

  return (
    <fieldset className="grid gap-3">
      <legend className="mb-2 text-sm font-semibold text-slate-900 dark:text-slate-100">{texts.title}</legend>
      <label className="flex items-center gap-2 text-sm text-slate-700 dark:text-slate-300">
        <Checkbox checked={!byPrice} onCheckedChange={(state) => state === true && setMode('percentage')} />
        {texts.percentageChoice}
      </label>
      <PercentInput
        id={`${id}-percentage`}
        label={texts.percentageLabel}
        placeholder={texts.percentagePlaceholder}
        disabled={byPrice}
        className={byPrice ? lockedField : undefined}
        value={byPrice ? percentText(margin) : percentShown}
        errors={errors}
        onChange={(event) => typePercent(event.target.value)}
        onBlur={() => errors.includes(unreadable) || setPercentDraft(null)}
        onClear={
          byPrice
            ? undefined
            : () => {
                setPercentDraft(null);
                onMargin(0);
              }
        }
      />
      <label className={`flex items-center gap-2 text-sm ${priceChoosable ? 'text-slate-700 dark:text-slate-300' : 'text-slate-400'}`}>
        <Checkbox checked={byPrice} disabled={!priceChoosable} onCheckedChange={(state) => state === true && setMode('price')} />
        Elegir precio final (calcular porcentaje automáticamente)
      </label>
      <CurrencyInput
        id={`${id}-price`}
        aria-label={texts.priceName}
        placeholder="Ingrese el precio final..."
        helperText="Utilice una coma (,) para separar los decimales"
        squared
        autoComplete="off"
        disabled={!byPrice}
        className={byPrice ? undefined : lockedField}
        fixedDecimalLength={2}
        value={byPrice && priceDraft?.finalCost === finalCost ? priceDraft.text : formatAmount(priceForMargin(finalCost, margin))}
        onValueChange={(_, __, values) => typePrice(values.formatted, values.float)}
      />
    </fieldset>
  );
}

export function ProfitMarginFields({ profitMargin, wholesalerProfitMargin, finalCost, onChange }: ProfitMarginFieldsProps) {
  return (
    <div className="grid gap-6">
      <MarginField texts={retailTexts} margin={profitMargin} finalCost={finalCost} onMargin={(margin) => onChange({ profitMargin: margin })} />
      <MarginField texts={wholesaleTexts} margin={wholesalerProfitMargin} finalCost={finalCost} onMargin={(margin) => onChange({ wholesalerProfitMargin: margin })} />
    </div>
  );
}
