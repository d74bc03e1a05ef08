// "Precio personalizado": a total typed over the one worked out; switched off, the worked-out one again.

import { memo, useState } from 'react';
import { CurrencyInput } from '@/ui/fields';
import { Switch } from '@/ui/switch';
import { useWizardOrder } from '../../hooks/wizard-order';

export const CustomTotalChoice = memo(function CustomTotalChoice() {
  const [customOn, setCustomOn] = useState(() => useWizardOrder.getState().hasCustomTotal);
  const actions = useWizardOrder.getState();
  return (
    <>
    <label className="flex items-center gap-2 text-sm">
      <Switch
        checked={customOn}
        onCheckedChange={(on) => {
          setCustomOn(on);
          if (!on) {
            actions.setCustomTotal('');
            actions.setHasCustomTotal(false);
          }
        }}
      />
      Precio personalizado
    </label>
    {customOn && (
      <CurrencyInput
        placeholder="Ingrese el precio personalizado..."
        onValueChange={(text) => {
          actions.setCustomTotal(text);
          actions.setHasCustomTotal(text.trim() !== '');
        }}
      />
    )}
    </>
  );
});
