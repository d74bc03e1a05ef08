// "Impuestos:": the ready taxes ticked on or off, the order's own ones, and "Agregar otro impuesto".

import { memo, useState } from 'react';
import { customTax, readyTaxes } from '@/domain/sales/order-taxes';
import { rateText } from '@/domain/sales/rate-label';
import { Button } from '@/ui/button';
import { Checkbox } from '@/ui/fields';
import { InputField } from '@/ui/input';
import { useWizardOrder } from '../../hooks/wizard-order';

function OtherTax() {
  const [name, setName] = useState('');
  const [percentage, setPercentage] = useState('');
  const [open, setOpen] = useState(false);
  const tax = customTax(name, percentage);
  if (!open)
    return (
      <Button variant="link" size="sm" className="h-auto justify-self-start p-0" onClick={() => setOpen(true)}>
        Agregar otro impuesto
      </Button>
    );
  return (
    <div className="grid grid-cols-[minmax(0,1fr)_80px_auto] gap-2">
      <InputField aria-label="Nombre del impuesto" placeholder="Nombre" value={name} onChange={(event) => setName(event.target.value)} />
      <InputField aria-label="Porcentaje del impuesto" placeholder="%" inputMode="decimal" value={percentage} onChange={(event) => setPercentage(event.target.value)} />
      <Button
        variant="outline"
        size="sm"
        disabled={!tax}
        onClick={() => {
          if (tax) useWizardOrder.getState().addTax(tax);
          setName('');
          setPercentage('');
          setOpen(false);
        }}
      >
        Agregar
      </Button>
    </div>
  );
}

export const TaxChoice = memo(function TaxChoice() {
  const taxes = useWizardOrder((order) => order.taxes);
  const order = useWizardOrder.getState();
  const ready = new Set(readyTaxes.map((tax) => tax.id));
  return (
    <div className="grid gap-1 text-sm">
      <div className="flex flex-wrap items-center gap-3">
        <span>Impuestos:</span>
        {readyTaxes.map((tax) => {
          const on = taxes.some((held) => held.id === tax.id);
          return (
            <label key={tax.id} className="flex items-center gap-1">
              <Checkbox checked={on} onCheckedChange={(checked) => (checked ? order.addTax({ id: tax.id, type: tax.type, percentage: tax.percentage }) : order.removeTax(tax))} />
              {tax.label}
            </label>
          );
        })}
        {taxes
          .filter((tax) => !ready.has(tax.id))
          .map((tax) => (
            <label key={tax.id} className="flex items-center gap-1">
              <Checkbox checked onCheckedChange={() => order.removeTax(tax)} />
              {`${tax.type} ${rateText(Number(tax.percentage))}%`}
            </label>
          ))}
      </div>
      <OtherTax />
    </div>
  );
});
