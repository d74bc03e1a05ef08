// The three dialogs that add a discount or a tax to a stage: a name and a
// percentage, on the stage's base shown in the subtitle.

import { useId } from 'react';
import type { EntryFields } from '@/domain/pricing/numbering';
import { formatMoney } from '@/lib/format/money';
import { Modal } from '@/ui/dialogs';
import { Input } from '@/ui/input';
import { CloseOrAddFooter, PercentInput } from './form-parts';
import { entryFieldsOf, useEntryForm } from './scheme-entry-form';

export type SchemeDialogProps = {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  /** The amount the entry is taken on. */
  base: number;
  onAdd: (fields: EntryFields) => void;
};

type EntryTexts = { title: string; subtitle: string; namePlaceholder: string; percentageLabel: string; percentagePlaceholder: string };

const discountTexts = {
  subtitle: 'Agregar descuento sobre el costo base:',
  namePlaceholder: 'Ingrese el nombre del descuento...',
  percentageLabel: 'Porcentaje de descuento (%)',
  percentagePlaceholder: 'Ingrese el porcentaje del descuento...',
};

function EntryForm({ texts, onAdd, onClose }: { texts: EntryTexts; onAdd: (fields: EntryFields) => void; onClose: () => void }) {
  const id = useId();
  const { register, handleSubmit, formState } = useEntryForm();
  const { errors } = formState;
  const submit = handleSubmit((values) => {
    onAdd(entryFieldsOf(values));
    onClose();
  });
  return (
    <form noValidate onSubmit={(event) => void submit(event)} className="grid w-[26rem] max-w-full gap-4">
      <Input id={`${id}-name`} label="Nombre" placeholder={texts.namePlaceholder} squared autoComplete="off" {...register('name')} />
      <PercentInput
        id={`${id}-percentage`}
        label={texts.percentageLabel}
        placeholder={texts.percentagePlaceholder}
        errors={errors.percentage?.message ? [errors.percentage.message] : []}
        {...register('percentage')}
      />
      <CloseOrAddFooter onClose={onClose} />
    </form>
  );
}

function EntryDialog({ open, onOpenChange, base, onAdd, texts }: SchemeDialogProps & { texts: EntryTexts }) {
  return (
    <Modal open={open} onOpenChange={onOpenChange} title={texts.title} subtitle={`${texts.subtitle} ${formatMoney(base)}`}>
      <EntryForm texts={texts} onAdd={onAdd} onClose={() => onOpenChange(false)} />
    </Modal>
  );
}

export function AddDiscountWithoutTaxesDialog(props: SchemeDialogProps) {
  return <EntryDialog {...props} texts={{ title: 'Agregar descuento sin impuestos', ...discountTexts }} />;
}

export function AddDiscountWithTaxesDialog(props: SchemeDialogProps) {
  return <EntryDialog {...props} texts={{ title: 'Agregar descuento con impuestos', ...discountTexts }} />;
}

export function AddTaxDialog(props: SchemeDialogProps) {
  return (
    <EntryDialog
      {...props}
      texts={{
        title: 'Agregar impuestos',
        subtitle: 'Agregar impuesto sobre el costo base:',
        namePlaceholder: 'Ingrese el nombre del impuesto...',
        percentageLabel: 'Porcentaje del impuesto (%)',
        percentagePlaceholder: 'Ingrese el porcentaje del impuesto...',
      }}
    />
  );
}
