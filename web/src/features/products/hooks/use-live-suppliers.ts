// The edit page's supplier changes go to the back office at once; the page's
// list changes only when the call succeeds.

import { useQueryClient } from '@tanstack/react-query';
import { useState } from 'react';
import { swapPriority, withoutSupplier } from '@/domain/catalog/supplier-priorities';
import { failureDescription } from '@/lib/errors/error-text';
import { queryKeys } from '@/lib/query-keys';
import { addProductSuppliers, removeProductSupplier, saveSupplierPriorities } from '@/services/catalog/product-supplier-writes';
import { useBusinessId } from '@/services/session/auth-store';
import { toast } from '@/lib/toast/toast-queue';
import { productListsKey } from '../logic/product-cache';
import type { SupplierEntry } from '../logic/product-payloads';

export function useLiveSuppliers(productId: string, initial: SupplierEntry[]) {
  const queryClient = useQueryClient();
  const businessId = useBusinessId();
  const [suppliers, setSuppliers] = useState(initial);
  const [changingPriority, setChangingPriority] = useState(false);
  const refresh = () => Promise.all([queryClient.invalidateQueries({ queryKey: productListsKey(businessId) }), queryClient.invalidateQueries({ queryKey: [queryKeys.suppliers, businessId] })]);

  async function changePriority(supplierId: string, priority: number) {
    const next = swapPriority(suppliers, supplierId, priority);
    setChangingPriority(true);
    try {
      await saveSupplierPriorities(productId, next);
      setSuppliers(next);
      toast({ title: 'Prioridad cambiada', description: 'La prioridad ha sido cambiada correctamente', variant: 'success', duration: 5000 });
      void refresh();
    } catch (error) {
      toast({ title: 'Error', description: failureDescription('Ha ocurrido un error al cambiar la prioridad.', error), variant: 'destructive', duration: 5000 });
    } finally {
      setChangingPriority(false);
    }
  }

  async function remove(entry: SupplierEntry, reassign: boolean): Promise<boolean> {
    try {
      await removeProductSupplier(productId, entry.supplierId, reassign);
      setSuppliers((current) => withoutSupplier(current, entry.supplierId));
      toast({ title: 'Proveedor eliminado', description: `El proveedor ${entry.name} se ha eliminado correctamente`, variant: 'success', duration: 5000 });
      await refresh();
      return true;
    } catch (error) {
      toast({ title: 'Error', description: failureDescription('Ha ocurrido un error al eliminar el proveedor.', error), variant: 'destructive', duration: 5000 });
      return false;
    }
  }

  /**
   * Sends only the suppliers the product does not have yet. A held supplier
   * unticked in the picker stays: removing one goes through its own
   * confirmation, which decides what happens to its stock.
   */
  async function add(picked: SupplierEntry[]): Promise<boolean> {
    const added = picked.filter((entry) => !suppliers.some((held) => held.supplierId === entry.supplierId)).map((entry, index) => ({ ...entry, priority: suppliers.length + index + 1 }));
    if (added.length === 0) return true;
    try {
      await addProductSuppliers(productId, added);
      setSuppliers((current) => [...current, ...added]);
      toast({ title: 'Proveedores agregados', description: 'Los proveedores fueron agregados correctamente', variant: 'success', duration: 3000 });
      void refresh();
      return true;
    } catch (error) {
      toast({ title: 'Error', description: failureDescription('Hubo un error al agregar los proveedores. Por favor, intente nuevamente.', error), variant: 'destructive', duration: 5000 });
      return false;
    }
  }

  return { suppliers, changingPriority, changePriority, remove, add };
}
