// "Asignar" on a payment list: the payment goes into the round's page store
// (any earlier round is dropped) and its allocation screen opens.

import { useNavigate } from 'react-router';
import { useAccess } from '@/app/access/use-access';
import { parseApiAmount } from '@/lib/format/money';
import type { AllocationKind, PaymentToAllocate } from '../logic/allocation-kinds';
import { allocationStore } from '../logic/allocation-store';
import { destinations } from '@/lib/destinations';

type PaymentRecord = {
  id: string;
  amount?: unknown;
  remainingAmount?: unknown;
  supplierId?: string | null;
  buyerId?: string | null;
  rel_supplier?: { name?: string | null } | null;
  rel_buyer?: { name?: string | null; lastName?: string | null } | null;
};

/** A supplier payment or a collection as the allocation screen takes it (`originalAmount` is its amount). */
export function paymentToAllocate(kind: AllocationKind, record: PaymentRecord): PaymentToAllocate {
  const counterpartName = kind === 'supplier' ? (record.rel_supplier?.name ?? '') : [record.rel_buyer?.name, record.rel_buyer?.lastName].filter(Boolean).join(' ');
  return {
    id: record.id,
    originalAmount: parseApiAmount(record.amount),
    remainingAmount: parseApiAmount(record.remainingAmount),
    counterpartId: (kind === 'supplier' ? record.supplierId : record.buyerId) ?? '',
    counterpartName,
  };
}

export const allocationPath = (kind: AllocationKind, id: string) =>
  kind === 'supplier' ? destinations.comprasPagosAsignar.href({ id }) : destinations.cobrosAsignar.href({ id });

/** The allocation screens' own write rights: "Asignar" shows only with them. */
export const allocationRightKeys: Record<AllocationKind, string> = { supplier: destinations.comprasPagosAsignar.key, client: destinations.cobrosAsignar.key };

export function useCanAllocate(kind: AllocationKind): boolean {
  return useAccess(allocationRightKeys[kind]).canModify;
}

export function useStartAllocation() {
  const navigate = useNavigate();
  return (kind: AllocationKind, record: PaymentRecord) => {
    allocationStore.getState().begin(kind, paymentToAllocate(kind, record));
    navigate(allocationPath(kind, record.id));
  };
}
