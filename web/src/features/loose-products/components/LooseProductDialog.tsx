// "Agregar producto suelto" and "Editar producto suelto": the fraction, its
// price on the product's price or cost with a margin (or a custom price),
// and the minimum stock.

import { useState } from 'react';
import { formatMoney } from '@/lib/format/money';
import { formatNumber, formatNumberPlain } from '@/lib/format/numbers';
import { LoadingButton, Button } from '@/ui/button';
import { Modal } from '@/ui/dialogs';
import { Checkbox, CurrencyInput, SelectField } from '@/ui/fields';
import { Input } from '@/ui/input';
import { customMargin } from '@/domain/inventory/loose-pricing';
import { looseFigures, noMargin, type LooseContext, type LooseDraft, type LooseFigures } from '../logic/loose-form';

export type LooseDialogProps = {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  title: string;
  submitText: string;
  context: LooseContext;
  unitOptions: readonly string[];
  initial?: Partial<LooseDraft>;
  /** Refusals shown instead of the form ("El producto no tiene un precio…"). */
  refusal?: string;
  /** The dimension chooser of a creation, when the variant has more than one. */
  dimensionChooser?: React.ReactNode;
  saving: boolean;
  onSave: (draft: LooseDraft, figures: LooseFigures) => void;
};

export function LooseProductDialog({ open, onOpenChange, title, submitText, context, unitOptions, initial, refusal, dimensionChooser, saving, onSave }: LooseDialogProps) {
  const [draft, setDraft] = useState<LooseDraft>({ unitValueText: '', unitType: unitOptions[0] ?? '', base: null, marginText: '', custom: false, customText: '', minimumText: '', ...initial });
  const set = <K extends keyof LooseDraft>(key: K, value: LooseDraft[K]) => setDraft((current) => ({ ...current, [key]: value }));
  const figures = looseFigures(draft, context);
  const shownUnit = `${figures.unitValue === undefined ? '' : formatNumber(figures.unitValue)} ${draft.unitType}`;
  const negative = draft.custom && figures.pricing !== undefined && customMargin(figures.base, figures.pricing.unitPrice) < 0;
  const unit = figures.size?.unit ?? '';
  return (
    <Modal open={open} onOpenChange={(next) => !saving && onOpenChange(next)} title={title}>
      {refusal ? (
        <p className="max-w-md text-sm text-red-600">{refusal}</p>
      ) : (
        <div className="grid w-[min(34rem,85vw)] gap-3" data-testid="loose-dialog">
          {dimensionChooser}
          <div className="grid grid-cols-2 gap-3">
            <Input id="fraction-value" label="Valor de la fracción" placeholder="Coloque el valor mínimo de la unidad a vender..." value={draft.unitValueText} onChange={(event) => set('unitValueText', event.target.value.replace(',', '.'))} />
            <SelectField id="fraction-unit" label="Unidad de la fracción" options={unitOptions.map((name) => ({ value: name, label: name }))} value={draft.unitType} onChange={(value) => set('unitType', value)} />
          </div>
          {figures.unitValue !== undefined && draft.unitType && (
            <div className="grid gap-2 rounded-md bg-slate-50 p-3 text-sm dark:bg-slate-800">
              <p>El precio del producto es: {formatMoney(context.basePrice)}</p>
              <p>
                El producto actualmente se vende a: {formatMoney(figures.amounts.price)} por cada {shownUnit}
              </p>
              <p>El costo base del producto es: {formatMoney(context.finalCost)}</p>
              <p>
                El producto actualmente cuesta: {formatMoney(figures.amounts.cost)} por cada {shownUnit}
              </p>
              <label className="flex items-center gap-2">
                <Checkbox checked={draft.base === 'price'} onCheckedChange={(value) => set('base', value === true ? 'price' : null)} />
                Calcular porcentaje sobre precio del producto ({formatMoney(context.basePrice)})
              </label>
              <label className="flex items-center gap-2">
                <Checkbox checked={draft.base === 'cost'} onCheckedChange={(value) => set('base', value === true ? 'cost' : null)} />
                Calcular porcentaje sobre costo del producto ({formatMoney(context.finalCost)})
              </label>
            </div>
          )}
          {draft.base && (
            <>
              <Input
                id="loose-margin"
                label="Porcentaje de ganancia"
                placeholder="Coloque el porcentaje de ganancia..."
                helperText={`Este porcentaje de ganancia se calcula sobre: ${formatMoney(figures.base)}`}
                disabled={draft.custom}
                value={draft.custom && figures.pricing ? formatNumberPlain(figures.pricing.marginRate) : draft.marginText}
                onChange={(event) => set('marginText', event.target.value)}
              />
              {!draft.custom && figures.pricing && (
                <p className="text-sm text-amber-700">
                  Si se elige porcentaje de ganancia, este producto costará {formatMoney(figures.pricing.unitPrice)} por cada {shownUnit}
                </p>
              )}
              <label className="flex items-center gap-2 text-sm">
                <Checkbox checked={draft.custom} onCheckedChange={(value) => set('custom', value === true)} />
                Elegir un precio personalizado
              </label>
              {draft.custom && (
                <div className="grid gap-1">
                  <CurrencyInput id="loose-custom" aria-label="Precio personalizado" placeholder="Coloque un nuevo precio..." value={draft.customText} onValueChange={(value) => set('customText', value ?? '')} />
                  {negative && <p className="text-xs text-red-600">El margen de ganancia es negativo. Por favor, elija un precio mayor al actual.</p>}
                  {figures.belowBase && <p className="text-xs text-red-600">El precio personalizado debe ser mayor a {formatMoney(figures.base)}</p>}
                  {figures.pricing && !figures.belowBase && (
                    <p className="text-sm text-amber-700">
                      Si se elige precio personalizado, este producto costará {formatMoney(figures.pricing.unitPrice)} por cada {shownUnit}
                    </p>
                  )}
                  <p className="text-xs text-slate-500">Si seleccionas un precio personalizado, cualquier modificación en el precio original del producto no actualizará automáticamente el precio de este producto suelto.</p>
                </div>
              )}
            </>
          )}
          <Input id="loose-minimum" label="Elegir el stock mínimo" placeholder="Coloque el stock mínimo..." endAdornment={unit} helperText="Cuando el stock llegue a este valor, se enviará una notificación." value={draft.minimumText} onChange={(event) => set('minimumText', event.target.value)} />
          <div className="flex justify-end gap-2">
            <Button variant="outline" disabled={saving} onClick={() => onOpenChange(false)}>
              Cancelar
            </Button>
            <LoadingButton loading={saving} disabled={saving || !figures.ready || negative || noMargin(figures)} onClick={() => onSave(draft, figures)}>
              {submitText}
            </LoadingButton>
          </div>
        </div>
      )}
    </Modal>
  );
}
