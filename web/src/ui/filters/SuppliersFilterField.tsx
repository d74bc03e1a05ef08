// "Proveedores:" of a filter drawer: suppliers ticked in "Elegir proveedor/es".

import { useState } from 'react';
import type { Supplier } from '@/services/catalog/catalog-lists';
import { SuppliersChooser } from '../pickers/supplier-pickers';
import { ChooserField, type Named } from './ChooserField';

export function SuppliersFilterField({ chosen, onChange }: { chosen: Named[]; onChange: (suppliers: Named[]) => void }) {
  const [open, setOpen] = useState(false);
  return (
    <>
      <ChooserField
        title="Proveedores:"
        chosenTitle="Proveedores seleccionados:"
        buttonText="Elegir proveedor/es"
        chosen={chosen}
        onRemove={(id) => onChange(chosen.filter((supplier) => supplier.id !== id))}
        onOpen={() => setOpen(true)}
      />
      <SuppliersChooser open={open} onOpenChange={setOpen} held={chosen as Supplier[]} onApply={(suppliers) => onChange(suppliers.map((supplier) => ({ id: supplier.id, name: supplier.name })))} />
    </>
  );
}
