import { Boxes, PackagePlus, ShoppingBag, ShoppingCart, Tags } from 'lucide-react';
import { Link } from 'react-router';
import { useMayOpen } from '@/app/access/use-may-open';
import { Button } from '@/ui/button';

const actions = [
  { label: 'Nueva venta mostrador', to: '/ventas/crear-rapida', Icon: ShoppingCart },
  { label: 'Agregar producto', to: '/inventario/productos/agregar', Icon: PackagePlus },
  { label: 'Modificar inventario', to: '/inventario', Icon: Boxes },
  { label: 'Administrar precios', to: '/precios', Icon: Tags },
  { label: 'Crear compra', to: '/compras/crear', Icon: ShoppingBag },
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
