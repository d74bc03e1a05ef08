// The opening amount of a shop's desk and "Abrir caja": the header's quick
// panel and the shop's desk screen open a desk the same way. An empty amount
// marks the field and sends nothing; negative amounts cannot be typed. A user
// who may not open desks gets the caller's `refusal` in their place.

import { useState, type ReactNode } from 'react';
import { missingAmountText, useOpenDeskAction } from '@/services/treasury/cash-desk-actions';
import { LoadingButton } from '../button';
import { CurrencyInput } from '../fields';

export function OpeningAmountForm({
  shopId,
  inputId,
  label,
  helperText,
  decimalsLimit = 2,
  lead,
  className,
  refusal,
}: {
  shopId: string;
  inputId: string;
  label: string;
  helperText?: string;
  decimalsLimit?: number;
  lead?: ReactNode;
  className?: string;
  refusal?: string;
}) {
  const [amount, setAmount] = useState('');
  const [missing, setMissing] = useState(false);
  const open = useOpenDeskAction(shopId, () => setAmount(''));
  if (refusal) {
    return (
      <div className={className}>
        {lead}
        <p className="text-sm text-slate-500 dark:text-slate-400" data-testid="desk-write-refused">{refusal}</p>
      </div>
    );
  }
  return (
    <form
      className={className}
      noValidate
      onSubmit={(event) => {
        event.preventDefault();
        if (!amount.trim()) setMissing(true);
        else void open.mutate(amount);
      }}
    >
      {lead}
      <CurrencyInput
        id={inputId}
        name="openedAmount"
        label={label}
        placeholder="Ingrese el monto..."
        helperText={helperText}
        required
        squared
        decimalsLimit={decimalsLimit}
        allowNegative={false}
        value={amount}
        errors={missing ? [missingAmountText] : []}
        onValueChange={(_, __, values) => {
          setAmount(values.formatted);
          setMissing(false);
        }}
      />
      <LoadingButton type="submit" loading={open.isPending}>
        Abrir caja
      </LoadingButton>
    </form>
  );
}
