// "Descuento general:".

import { memo } from 'react';
import { InputField } from '@/ui/input';
import { useWizardOrder } from '../../hooks/wizard-order';

/** Uncontrolled: the typed text stays as typed; the field starts from the order's discount. */
export const GeneralDiscountField = memo(function GeneralDiscountField() {
  const { discountPercentage, setGeneralDiscount } = useWizardOrder.getState();
  return (
    <label className="grid gap-1 text-sm">
      Descuento general:
      <InputField inputMode="decimal" placeholder="Ingrese un descuento general..." defaultValue={discountPercentage ? String(discountPercentage) : ''} onChange={(event) => setGeneralDiscount({ generalDiscount: event.target.value })} />
    </label>
  );
});
