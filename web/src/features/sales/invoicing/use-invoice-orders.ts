// "Facturar": the ticked orders in one request, however often it is clicked.

import { useMutation, useQueryClient } from '@tanstack/react-query';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { failureDescription } from '@/lib/errors/error-text';
import { queryKeys } from '@/lib/query-keys';
import { processInvoices } from '@/services/sales/order-calls';
import { toast } from '@/lib/toast/toast-queue';
import type { InvoiceStore } from './invoice-store';

export function useInvoiceOrders(store: InvoiceStore, onInvoiced: () => void) {
  const queryClient = useQueryClient();
  const mutation = useMutation({ mutationFn: processInvoices });
  const invoice = useSingleFlight(async () => {
    const selection = store.getState().orders;
    if (selection.length === 0) return;
    const one = selection.length === 1;
    try {
      await mutation.mutateAsync(selection.map(({ orderId, buyerTaxInfo }) => ({ orderId, buyerTaxInfo })));
      await queryClient.invalidateQueries({ queryKey: [queryKeys.orders] });
      toast({ title: 'Operación correcta', description: one ? 'La factura fue generada correctamente.' : 'Las facturas fueron generadas correctamente.', variant: 'success', duration: 5000 });
      store.getState().setSuccess(true);
      onInvoiced();
    } catch (error) {
      const sentence = one ? 'Ocurrió un error al generar la factura. Por favor, intenta nuevamente.' : 'Ocurrió un error al generar las facturas. Por favor, intenta nuevamente.';
      toast({ title: 'Error', description: failureDescription(sentence, error), variant: 'destructive', duration: 5000 });
      store.getState().setError('Error al crear la factura');
      // What a failed batch did invoice leaves the pending list.
      void queryClient.invalidateQueries({ queryKey: [queryKeys.orders] });
    }
  });
  return { invoice, isPending: mutation.isPending };
}
