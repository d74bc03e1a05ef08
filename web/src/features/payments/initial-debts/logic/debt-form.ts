// "Agregar deuda inicial": the form's checks and the body it sends.

import { z } from 'zod';
import { formatAmount, parseMoney, toCents } from '@/lib/format/money';
import type { SupplierInitialDebtBody } from '@/services/purchasing/supplier-initial-debts';

export const requiredMessage = 'Este campo es requerido';
export const aboveZeroMessage = 'El monto debe ser mayor a 0';

type Chosen = { id: string; name: string } | null;

// A debt of nothing, or less, is refused before it is sent ("required" alone lets "-500,00" through).
export const supplierDebtSchema = z.object({
  supplier: z.custom<Chosen>((value) => value !== null && value !== undefined, { message: 'Debes seleccionar un proveedor' }),
  warehouse: z.custom<Chosen>((value) => value !== null && value !== undefined, { message: 'Debes seleccionar un local' }),
  totalAmount: z
    .string()
    .refine((text) => text.trim() !== '', { message: requiredMessage })
    .refine((text) => text.trim() === '' || (!/^\s*-/.test(text) && toCents(parseMoney(text)) > 0), { message: aboveZeroMessage }),
  observations: z.string(),
});

export type SupplierDebtValues = z.infer<typeof supplierDebtSchema>;

export const emptySupplierDebtValues: SupplierDebtValues = { supplier: null, warehouse: null, totalAmount: '', observations: '' };

export function supplierDebtBody(values: SupplierDebtValues, businessId: string, author: { id: string; name: string }, now: Date): SupplierInitialDebtBody {
  const message = values.observations.trim();
  return {
    businessId,
    supplierId: values.supplier?.id ?? '',
    warehouseId: values.warehouse?.id ?? '',
    totalAmount: formatAmount(parseMoney(values.totalAmount)),
    ...(message ? { observations: { message, createdAt: now.toISOString(), createdByName: author.name, createdBy: author.id } } : {}),
  };
}
