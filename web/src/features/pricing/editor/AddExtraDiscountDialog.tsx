// Adds an extra discount: on a chosen stage (or on its group's stage), with
// the taxes that raise it — the price's own or ones typed here.

import { Plus } from 'lucide-react';
import { useId, useState } from 'react';
import type { StageRow } from '@/domain/pricing/cost-chain';
import { newEntryId, type ExtraFields } from '@/domain/pricing/numbering';
import type { ExtraTax } from '@/domain/pricing/price';
import { parsePercent } from '@/lib/format/percent';
import { formatAmountPlain, formatMoney } from '@/lib/format/money';
import { Button } from '@/ui/button';
import { Modal } from '@/ui/dialogs';
import { Checkbox, SelectField } from '@/ui/fields';
import { Input } from '@/ui/input';
import { CloseOrAddFooter, PercentInput } from './form-parts';
import { percentText } from './percent-text';
import { entryFieldsOf, isPercentText, percentRangeMessage, useEntryForm } from './scheme-entry-form';

export type AddExtraDiscountDialogProps = {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  /** The stages the discount can be taken on, the first preselected. */
  stages: StageRow[];
  /** The taxes of the price, offered unchecked. */
  priceTaxes: ExtraTax[];
  /** Set when adding to an existing group: its base stage and amount, and no choice. */
  groupBase?: { baseGroup: number; baseCost: string };
  onAdd: (fields: ExtraFields) => void;
};

const stageLabel = (stage: StageRow) => `${stage.name} (${formatMoney(stage.subtotal)})`;

function ExtraDiscountForm({ stages, priceTaxes, groupBase, onAdd, onClose }: Omit<AddExtraDiscountDialogProps, 'open' | 'onOpenChange'> & { onClose: () => void }) {
  const id = useId();
  const { register, handleSubmit, formState } = useEntryForm();
  const { errors } = formState;
  const [baseGroup, setBaseGroup] = useState(String(stages[0]?.group ?? 0));
  const [taxes, setTaxes] = useState(priceTaxes);
  const [checked, setChecked] = useState<string[]>([]);
  const [newTax, setNewTax] = useState({ name: '', percentage: '' });
  const newTaxValid = isPercentText(newTax.percentage);

  const addTax = () => {
    if (!newTaxValid) return;
    const tax = { id: newEntryId(), name: newTax.name.trim(), percentage: parsePercent(newTax.percentage) };
    setTaxes((current) => [...current, tax]);
    setChecked((current) => [...current, tax.id]);
    setNewTax({ name: '', percentage: '' });
  };

  const submit = handleSubmit((values) => {
    const stage = stages.find((row) => String(row.group) === baseGroup) ?? stages[0];
    const base = groupBase ?? { baseGroup: stage?.group ?? 0, baseCost: formatAmountPlain(stage?.subtotal ?? 0) };
    onAdd({ ...entryFieldsOf(values), ...base, taxes: taxes.filter((tax) => checked.includes(tax.id)) });
    onClose();
  });

  return (
    <form noValidate onSubmit={(event) => void submit(event)} className="grid w-[30rem] max-w-full gap-4">
      {!groupBase && (
        <SelectField
          id={`${id}-stage`}
          label="Elige el costo base"
          value={baseGroup}
          onChange={setBaseGroup}
          options={stages.map((stage) => ({ value: String(stage.group), label: stageLabel(stage) }))}
        />
      )}
      <fieldset className="grid gap-3">
        <legend className="mb-2 text-sm font-semibold text-slate-800 dark:text-slate-200">Datos del descuento extra</legend>
        <Input id={`${id}-name`} label="Nombre" placeholder="Ingrese el nombre del descuento extra..." squared autoComplete="off" {...register('name')} />
        <PercentInput
          id={`${id}-percentage`}
          label="Porcentaje de descuento extra (%)"
          placeholder="Ingrese el porcentaje del descuento extra..."
          errors={errors.percentage?.message ? [errors.percentage.message] : []}
          {...register('percentage')}
        />
      </fieldset>
      <fieldset className="grid gap-2">
        <legend className="mb-2 text-sm font-semibold text-slate-800 dark:text-slate-200">Impuestos aplicados</legend>
        {taxes.map((tax) => (
          <label key={tax.id} className="flex items-center gap-2 text-sm text-slate-700 dark:text-slate-300">
            <Checkbox
              checked={checked.includes(tax.id)}
              onCheckedChange={(state) => setChecked((current) => (state === true ? [...current, tax.id] : current.filter((other) => other !== tax.id)))}
            />
            {`${tax.name} (${percentText(tax.percentage)}%)`}
          </label>
        ))}
        <div className="mt-1 grid gap-2 rounded-md border border-dashed border-slate-300 p-3 dark:border-slate-700">
          <p className="text-sm font-medium text-slate-700 dark:text-slate-300">Agregar otro impuesto</p>
          <Input
            id={`${id}-tax-name`}
            label="Nombre"
            placeholder="Ingrese el nombre del impuesto..."
            squared
            autoComplete="off"
            value={newTax.name}
            onChange={(event) => setNewTax((current) => ({ ...current, name: event.target.value }))}
          />
          <div className="grid grid-cols-[1fr_auto] items-end gap-2">
            <PercentInput
              id={`${id}-tax-percentage`}
              label={groupBase ? 'Valor' : 'Porcentaje del impuesto (%)'}
              placeholder={groupBase ? 'Ingrese el valor del impuesto...' : 'Ingrese el porcentaje del impuesto...'}
              value={newTax.percentage}
              onChange={(event) => setNewTax((current) => ({ ...current, percentage: event.target.value }))}
            />
            <Button variant="outline" size="icon" aria-label="Agregar otro impuesto" title="Agregar otro impuesto" disabled={!newTaxValid} onClick={addTax}>
              <Plus className="h-4 w-4" />
            </Button>
          </div>
          {!newTaxValid && <p className="rounded-md bg-red-50 px-2 py-1 text-xs text-red-700">{percentRangeMessage}</p>}
        </div>
      </fieldset>
      <CloseOrAddFooter onClose={onClose} />
    </form>
  );
}

export function AddExtraDiscountDialog({ open, onOpenChange, ...props }: AddExtraDiscountDialogProps) {
  return (
    <Modal open={open} onOpenChange={onOpenChange} title="Agregar descuento extra" subtitle="El descuento extra será aplicado sobre el costo base seleccionado">
      <ExtraDiscountForm {...props} onClose={() => onOpenChange(false)} />
    </Modal>
  );
}
