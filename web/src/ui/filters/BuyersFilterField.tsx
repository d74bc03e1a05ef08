// "Clientes:" of a filter drawer: clients ticked in the client picker.

import { useState } from 'react';
import { fullName, type Buyer } from '@/services/people/buyer';
import { BuyerPicker } from '../pickers/BuyerPicker';
import { ChooserField, type Named } from './ChooserField';

/** The clients ticked in the picker, added after the ones already chosen. */
export const withPickedBuyers = (chosen: readonly Named[], picked: readonly Buyer[]): Named[] => [...chosen, ...picked.map((buyer) => ({ id: buyer.id, name: fullName(buyer) }))];

export function BuyersFilterField({ chosen, onChange }: { chosen: Named[]; onChange: (buyers: Named[]) => void }) {
  const [open, setOpen] = useState(false);
  return (
    <>
      <ChooserField
        title="Clientes:"
        chosenTitle="Clientes seleccionados:"
        buttonText="Elegir cliente/s"
        chosen={chosen}
        onRemove={(id) => onChange(chosen.filter((buyer) => buyer.id !== id))}
        onOpen={() => setOpen(true)}
      />
      <BuyerPicker open={open} onOpenChange={setOpen} held={chosen} showTypeBadge onApply={(buyers) => onChange(withPickedBuyers(chosen, buyers))} />
    </>
  );
}
