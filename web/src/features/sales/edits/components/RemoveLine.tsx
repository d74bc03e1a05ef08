// The bin of a line: counted and loose lines go through the same call; the
// order's last counted line stays.

import { Trash2 } from 'lucide-react';
import { useState } from 'react';
import type { SalesOrder } from '@/services/sales/sales-order';
import { Button } from '@/ui/button';
import { ConfirmDialog } from '@/ui/confirm-dialog';
import { editPaths } from '../edit-requests';
import { useOrderEdit } from '../use-order-edit';

export function RemoveLine({ order, lineId, title, counted }: { order: SalesOrder; lineId: string; title: string; counted: boolean }) {
  const [open, setOpen] = useState(false);
  const { send, isPending } = useOrderEdit({
    success: { title: 'Producto eliminado', description: `El producto ${title} ha sido eliminado de la orden correctamente!` },
    failure: { title: 'Error!', description: 'Ocurrió un error al eliminar el producto. Por favor, intente nuevamente.' },
    duration: 5000,
  });
  const lastCounted = counted && order.order_items.length <= 1;
  return (
    <>
      <Button type="button" size="icon" variant="ghost" aria-label={`Eliminar ${title}`} title="Eliminar producto" className="h-7 w-7 text-red-600" disabled={lastCounted} onClick={() => setOpen(true)}>
        <Trash2 className="h-4 w-4" />
      </Button>
      <ConfirmDialog
        open={open}
        onOpenChange={(next) => !isPending && setOpen(next)}
        title="Eliminar producto"
        description={`¿Estás seguro de que deseas eliminar el producto ${title}?`}
        confirmText="Eliminar producto"
        confirmVariant="destructive"
        loading={isPending}
        onConfirm={async () => {
          await send({ method: 'DELETE', path: editPaths.item(order.id, lineId) });
          setOpen(false);
        }}
      />
    </>
  );
}
