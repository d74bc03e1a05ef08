// "/precios/recargos": the business's payment methods and their surcharges.

import { useQueryClient } from '@tanstack/react-query';
import { Pencil, Plus, Trash2 } from 'lucide-react';
import { useState } from 'react';
import { useNavigate } from 'react-router';
import { useAccess } from '@/app/access/use-access';
import { useDebouncedSearch } from '@/lib/hooks/use-debounced-search';
import { queryKeys } from '@/lib/query-keys';
import { whereBoth } from '@/services/graphql/query-params';
import { deleteCheckoutFee } from '@/services/pricing/pricing-calls';
import { useCheckoutFees } from '@/services/pricing/pricing-reads';
import type { CheckoutFee } from '@/domain/sales/pricing-records';
import { MessageAlert } from '@/ui/alert';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { ConfirmDialog } from '@/ui/confirm-dialog';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { SpinnerBox } from '@/ui/feedback';
import { Input } from '@/ui/input';
import { ListPager } from '@/ui/ListPager';
import { EmptyFace } from '@/ui/ResultFaces';
import { toast } from '@/lib/toast/toast-queue';
import { surchargeLabel } from '../logic/checkout-fee-form';
import { CheckoutFeeIcon } from '@/ui/payments/CheckoutFeeIcon';
import { failureSentence } from '@/lib/errors/error-text';
import { destinations } from '@/lib/destinations';

export const checkoutFeesPath = destinations.preciosRecargos.href();
const intro = 'Aquí puedes crear los métodos de pago y sus recargos para aplicar a los precios de los productos.';

function DeleteFeeButton({ fee }: { fee: CheckoutFee }) {
  const [open, setOpen] = useState(false);
  const [busy, setBusy] = useState(false);
  const queryClient = useQueryClient();
  const run = async () => {
    if (busy) return;
    setBusy(true);
    try {
      await deleteCheckoutFee(fee.id);
      toast({ title: 'Método de pago eliminado', description: `El método de pago ${fee.name} ha sido eliminado correctamente!`, variant: 'success' });
      setOpen(false);
      await queryClient.invalidateQueries({ queryKey: [queryKeys.checkoutFees] });
    } catch (error) {
      toast({ title: 'Error!', description: failureSentence('Ocurrió un error al eliminar el método de pago. Por favor, intente nuevamente.', error), variant: 'destructive' });
    } finally {
      setBusy(false);
    }
  };
  return (
    <>
      <Button variant="outline" size="sm" onClick={() => setOpen(true)}>
        <Trash2 className="h-4 w-4" aria-hidden />
        Eliminar
      </Button>
      <ConfirmDialog
        open={open}
        onOpenChange={setOpen}
        title="Eliminar Método de pago"
        description={`¿Estás seguro de que querés eliminar el método de pago ${fee.name}?`}
        confirmText="Eliminar método de pago"
        confirmVariant="destructive"
        loading={busy}
        onConfirm={run}
      />
    </>
  );
}

export function CheckoutFeesPage() {
  const navigate = useNavigate();
  const { canModify } = useAccess(checkoutFeesPath);
  const search = useDebouncedSearch();
  const typed = search.debouncedValue.trim();
  const list = useCheckoutFees({ operators: typed ? whereBoth('name', '_ilike', '$nameContains', `%${typed}%`, 'String') : [], extraKey: [typed] });
  const add = () => navigate(`${checkoutFeesPath}/agregar`);
  return (
    <div className="mx-auto grid max-w-5xl gap-4 p-6">
      <Breadcrumbs items={[{ name: 'Home', path: '/' }, { name: 'Métodos de pago y recargos', path: checkoutFeesPath }]} />
      <PageHeader
        title="Métodos de pago y recargos"
        subtitle={intro}
        actions={canModify && (
          <Button onClick={add}>
            <Plus className="h-4 w-4" aria-hidden />
            Agregar
          </Button>
        )}
      />
      <Input kind="search" className="max-w-md" placeholder="Buscar un método de pago..." value={search.inputValue} onChange={search.handleInputChange} onClear={() => search.handleInputChange('')} aria-label="Buscar un método de pago..." />
      {list.query.isError ? (
        <MessageAlert message="Ocurrió un error al traer los métodos de pago. Por favor, intente más tarde." />
      ) : list.query.isLoading || search.isSearching ? (
        <SpinnerBox />
      ) : list.items.length === 0 ? (
        <EmptyFace title="No hay medios de pago" text="Configura los medios de pago disponibles" action={canModify && <Button onClick={add}>Agregar medio de pago</Button>} />
      ) : (
        <>
          <ul className="grid gap-2">
            {list.items.map((fee) => (
              <li key={fee.id} data-testid="checkout-fee" className="flex items-center gap-4 rounded-lg border border-slate-200 bg-white px-4 py-3 shadow-sm dark:border-slate-800 dark:bg-slate-950">
                <span className="grid h-10 w-10 place-items-center rounded-full bg-slate-100 text-slate-700 dark:bg-slate-800 dark:text-slate-200">
                  <CheckoutFeeIcon name={fee.icon} />
                </span>
                <span className="flex-1 font-medium">{fee.name}</span>
                <Badge variant={surchargeLabel(fee.rate) === 'Sin recargo' ? 'secondary' : 'info-outline'}>{surchargeLabel(fee.rate)}</Badge>
                {canModify && (
                  <span className="flex gap-2">
                    <Button variant="outline" size="sm" onClick={() => navigate(`${checkoutFeesPath}/editar/${encodeURIComponent(fee.id)}`)}>
                      <Pencil className="h-4 w-4" aria-hidden />
                      Editar
                    </Button>
                    <DeleteFeeButton fee={fee} />
                  </span>
                )}
              </li>
            ))}
          </ul>
          {list.totalPages > 1 && <ListPager pagination={list} />}
        </>
      )}
    </div>
  );
}
