// A page header's "Crear …" / "Agregar …" action, with its plus sign.

import { Plus } from 'lucide-react';
import { Button, type ButtonProps } from './button';

export function AddButton({ children, ...props }: ButtonProps) {
  return (
    <Button {...props}>
      <Plus className="h-4 w-4" aria-hidden />
      {children}
    </Button>
  );
}
