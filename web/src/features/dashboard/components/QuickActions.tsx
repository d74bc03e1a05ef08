import { Boxes, PackagePlus, ShoppingBag, ShoppingCart, Tags } from 'lucide-react';
import { Link } from 'react-router';
import { useMayOpen } from '@/app/access/use-may-open';
import { Button } from '@/ui/button';
import { destinations } from '@/lib/destinations';

const actions = [
  { label: 'Nueva venta mostrador', to: destinations.ventasCrearRapida.href(), Icon: ShoppingCart },
  { label: 'Agregar producto', to: destinations.inventarioProductosAgregar.href(), Icon: PackagePlus },
  { label: 'Modificar inventario', to: destinations.inventario.href(), Icon: Boxes },
  { label: 'Administrar precios', to: destinations.precios.href(), Icon: Tags },
  { label: 'Crear compra', to: destinations.comprasCrear.href(), Icon: ShoppingBag },
];

export function QuickActions() {
  const mayOpen = useMayOpen();
  return (
    <div className="flex flex-wrap gap-2">
      {actions.filter(({ to }) => mayOpen(to)).map(({ label, to, Icon }) => (
        <Button key={to} asChild variant="outline" size="sm">
          <Link to={to}>
            <Icon className="h-4 w-4" aria-hidden />
            {label}
          </Link>
        </Button>
      ))}
    </div>
  );
}
