// "Clientes:" of a filter drawer: clients ticked in the client picker.

import { useState } from 'react';
import { fullName } from '@/services/people/buyer';
import { BuyerPicker } from '../pickers/BuyerPicker';
import { ChooserField, type Named } from './ChooserField';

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
      <BuyerPicker open={open} onOpenChange={setOpen} held={chosen} showTypeBadge onApply={(buyers) => onChange([...chosen, ...buyers.map((buyer) => ({ id: buyer.id, name: fullName(buyer) }))])} />
    </>
  );
}
