// "Proveedores:" of a filter drawer: suppliers ticked in "Elegir proveedor/es".
// A list of other suppliers (the marketplace's big ones) brings its own chooser.

import { useState, type ComponentType } from 'react';
import type { Supplier } from '@/services/catalog/catalog-lists';
import { SuppliersChooser } from '../pickers/supplier-pickers';
import { ChooserField, type Named } from './ChooserField';

export type NamedChooserProps = { open: boolean; onOpenChange: (open: boolean) => void; held: Named[]; onApply: (chosen: Named[]) => void };

function BusinessSuppliersChooser({ open, onOpenChange, held, onApply }: NamedChooserProps) {
  return <SuppliersChooser open={open} onOpenChange={onOpenChange} held={held as Supplier[]} onApply={(suppliers) => onApply(suppliers.map((supplier) => ({ id: supplier.id, name: supplier.name })))} />;
}

export function SuppliersFilterField({ chosen, onChange, chooser: Chooser = BusinessSuppliersChooser }: { chosen: Named[]; onChange: (suppliers: Named[]) => void; chooser?: ComponentType<NamedChooserProps> }) {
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
      <Chooser open={open} onOpenChange={setOpen} held={chosen} onApply={onChange} />
    </>
  );
}
