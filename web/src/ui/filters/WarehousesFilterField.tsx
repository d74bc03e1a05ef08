// "Locales:" of a filter drawer: shops ticked in "Elegir local/es".

import { useState } from 'react';
import type { Warehouse } from '@/services/catalog/catalog-lists';
import { WarehousesDialog } from '../pickers/warehouse-pickers';
import { ChooserField, type Named } from './ChooserField';

export function WarehousesFilterField({ chosen, onChange }: { chosen: Named[]; onChange: (shops: Named[]) => void }) {
  const [open, setOpen] = useState(false);
  return (
    <>
      <ChooserField
        title="Locales:"
        chosenTitle="Locales seleccionados:"
        buttonText="Elegir local/es"
        chosen={chosen}
        onRemove={(id) => onChange(chosen.filter((shop) => shop.id !== id))}
        onOpen={() => setOpen(true)}
      />
      <WarehousesDialog open={open} onOpenChange={setOpen} held={chosen as Warehouse[]} onApply={(shops) => onChange(shops.map((shop) => ({ id: shop.id, name: shop.name })))} />
    </>
  );
}
