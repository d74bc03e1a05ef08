// "/inventario/locales": the shops, searched on the page, each editable and
// deletable by the user's rights.

import { useState } from 'react';
import { useNavigate } from 'react-router';
import { useQueryClient } from '@tanstack/react-query';
import { Pencil, Plus, Store, Trash2 } from 'lucide-react';
import { useAccess } from '@/app/access/use-access';
import { failureDescription } from '@/lib/errors/error-text';
import { upperFirst } from '@/lib/format/text';
import { queryKeys } from '@/lib/query-keys';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { deleteShop } from '@/services/inventory/shop-writes';
import { shopAddressText, useActiveWarehouses, type ShopRecord } from '@/services/catalog/warehouses';
import { MessageAlert } from '@/ui/alert';
import { Button } from '@/ui/button';
import { ConfirmDialog } from '@/ui/confirm-dialog';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { EmptyState } from '@/ui/empty-state';
import { SpinnerBox } from '@/ui/feedback';
import { Input } from '@/ui/input';
import { toast } from '@/lib/toast/toast-queue';
import { shopMatches } from '../logic/shop-form';
import { shopCrumbs } from './shop-crumbs';
import { destinations } from '@/lib/destinations';

export function ShopsPage() {
  const navigate = useNavigate();
  const queryClient = useQueryClient();
  const { canModify, canDelete } = useAccess(destinations.inventarioLocales.key);
  const shops = useActiveWarehouses();
  const [text, setText] = useState('');
  const [removing, setRemoving] = useState<ShopRecord | null>(null);
  const [deleting, setDeleting] = useState(false);
  const remove = useSingleFlight(async (shop: ShopRecord) => {
    setDeleting(true);
    try {
      await deleteShop(shop.id);
      toast({ title: 'Local eliminado', description: `El local ${shop.name} ha sido eliminado correctamente!`, variant: 'success', duration: 3000 });
      await queryClient.invalidateQueries({ queryKey: [queryKeys.warehouses] });
      setRemoving(null);
    } catch (error) {
      toast({ title: 'Error!', description: failureDescription('Ocurrió un error al eliminar el local. Por favor, intente nuevamente.', error), variant: 'destructive', duration: 5000 });
    } finally {
      setDeleting(false);
    }
  });
  const shown = (shops.data ?? []).filter((shop) => shopMatches(shop, text));
  const add = () => navigate(destinations.inventarioLocalesAgregar.href());

  return (
    <div className="p-6">
      <Breadcrumbs items={shopCrumbs()} />
      <PageHeader
        title="Locales"
        actions={
          canModify && (
            <Button onClick={add}>
              <Plus className="h-4 w-4" /> Agregar
            </Button>
          )
        }
      />
      <div className="mb-4 w-80">
        <Input kind="search" placeholder="Buscar un local..." aria-label="Buscar un local" value={text} onChange={(event) => setText(event.target.value)} onClear={() => setText('')} />
      </div>
      {shops.isPending ? (
        <SpinnerBox />
      ) : shops.isError ? (
        <MessageAlert message="Ocurrió un error al traer los locales! Por favor, intente más tarde." />
      ) : shops.data.length === 0 ? (
        <EmptyState icon={<Store className="h-10 w-10" aria-hidden />} title="No hay locales" text="Crea tu primer local para gestionar el stock" action={canModify && <Button onClick={add}>Agregar local</Button>} />
      ) : (
        <div className="grid gap-2">
          {shown.map((shop) => (
            <div key={shop.id} data-testid={`shop-${shop.id}`} className="flex flex-wrap items-center justify-between gap-3 rounded-lg border border-slate-200 bg-white px-4 py-3 dark:border-slate-800 dark:bg-slate-950">
              <span>
                <span className="font-medium">{upperFirst(shop.name)}</span>
                {shopAddressText(shop.address) && <span className="text-sm text-slate-500"> ({shopAddressText(shop.address)})</span>}
              </span>
              <span className="flex gap-2">
                {canModify && (
                  <Button size="sm" variant="outline" onClick={() => navigate(destinations.inventarioLocalesEditar.href({ warehouseId: shop.id }))}>
                    <Pencil className="h-4 w-4" /> Editar
                  </Button>
                )}
                {canDelete && (
                  <Button size="sm" variant="destructive" onClick={() => setRemoving(shop)}>
                    <Trash2 className="h-4 w-4" /> Eliminar
                  </Button>
                )}
              </span>
            </div>
          ))}
        </div>
      )}
      {removing && (
        <ConfirmDialog
          open
          onOpenChange={(open) => !open && !deleting && setRemoving(null)}
          title="Eliminar Local"
          description={`¿Estás seguro de que querés eliminar el local ${removing.name}?`}
          confirmText="Eliminar local"
          confirmVariant="destructive"
          loading={deleting}
          onConfirm={() => void remove(removing)}
        />
      )}
    </div>
  );
}
