// The writes of the supplier lists: enable or disable, reactivate, and the
// price-update mode of a large supplier.

import { useMutation, useQueryClient } from '@tanstack/react-query';
import { failureDescription, failureSentence } from '@/lib/errors/error-text';
import { queryKeys } from '@/lib/query-keys';
import type { Supplier } from '@/services/catalog/catalog-lists';
import { reactivateSupplier, requestConnection, setPriceUpdateMode, toggleSupplier } from '@/services/catalog/supplier-writes';
import { useBusinessId } from '@/services/session/auth-store';
import { toast } from '@/lib/toast/toast-queue';
import { priceUpdateModeLabels } from '../logic/supplier-view';

function useRefetchSuppliers() {
  const queryClient = useQueryClient();
  const businessId = useBusinessId();
  return () => queryClient.refetchQueries({ queryKey: [queryKeys.suppliers, businessId] });
}

/** One DELETE flips the supplier: the confirmation stays busy until it answers, so it is sent once. */
export function useToggleSupplier(onDone: () => void) {
  const refetch = useRefetchSuppliers();
  return useMutation({
    mutationFn: (supplier: Supplier) => toggleSupplier(supplier.id),
    onSuccess: async (_, supplier) => {
      const disabling = supplier.isActive !== false;
      toast({
        title: disabling ? 'Proveedro deshabilitado' : 'Proveedro habilitado',
        description: `El proveedor ${supplier.name} ha sido ${disabling ? 'deshabilitado' : 'habilitado'} correctamente!`,
        variant: 'success',
        duration: 5000,
      });
      onDone();
      await refetch();
    },
    onError: (error, supplier) => {
      const verb = supplier.isActive !== false ? 'deshabilitar' : 'habilitar';
      toast({ title: 'Error!', description: failureDescription(`Ocurrió un error al ${verb} al proveedor. Por favor, intente nuevamente.`, error), variant: 'destructive', duration: 5000 });
    },
  });
}

export function useReactivateSupplier(onDone: () => void) {
  const refetch = useRefetchSuppliers();
  return useMutation({
    mutationFn: (supplier: Supplier) => reactivateSupplier(supplier.id),
    onSuccess: async () => {
      toast({ title: 'Proveedor reactivado', description: 'El proveedor se reactivó correctamente', variant: 'success', duration: 5000 });
      onDone();
      await refetch();
    },
    onError: (error) => {
      const message = (error as { response?: { data?: { message?: unknown } } }).response?.data?.message;
      toast({ title: 'Error', description: typeof message === 'string' && message ? message : 'Ocurrió un error al reactivar el proveedor', variant: 'destructive', duration: 5000 });
    },
  });
}

export function usePriceUpdateMode(onDone: () => void) {
  const queryClient = useQueryClient();
  const businessId = useBusinessId();
  return useMutation({
    mutationFn: ({ bigSupplierId, mode }: { bigSupplierId: string; mode: 'auto' | 'manual' }) => setPriceUpdateMode(bigSupplierId, mode),
    onSuccess: async (_, { mode }) => {
      await Promise.all([queryClient.invalidateQueries({ queryKey: [queryKeys.suppliers, businessId] }), queryClient.invalidateQueries({ queryKey: [queryKeys.bigSuppliers] })]);
      toast({ title: 'Configuración actualizada', description: `El modo de actualización de precios fue cambiado a "${priceUpdateModeLabels[mode]}"`, variant: 'success', duration: 5000 });
      onDone();
    },
    onError: (error) => toast({ title: 'Error', description: failureSentence('Ocurrió un error al actualizar la configuración. Intentá de nuevo.', error), variant: 'destructive', duration: 5000 }),
  });
}

/** Asks a large supplier to connect; the caller shows "Solicitud pendiente" at once and reverts on failure. */
export function useRequestConnection() {
  const queryClient = useQueryClient();
  return useMutation({
    mutationFn: ({ bigSupplierId, notes }: { bigSupplierId: string; notes: string }) => requestConnection(bigSupplierId, notes),
    onSuccess: async () => {
      await Promise.all([queryClient.invalidateQueries({ queryKey: [queryKeys.suppliers] }), queryClient.invalidateQueries({ queryKey: [queryKeys.bigSuppliers] })]);
      toast({ title: 'Solicitud enviada', description: 'Tu solicitud de conexión fue enviada al proveedor. Te notificaremos cuando responda.', variant: 'success', duration: 5000 });
    },
    onError: (error) => toast({ title: 'Error', description: failureSentence('Ocurrió un error al enviar la solicitud de conexión', error), variant: 'destructive', duration: 5000 }),
  });
}
