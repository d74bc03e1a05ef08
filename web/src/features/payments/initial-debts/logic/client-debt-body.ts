// The body of "Agregar deuda": the amount as "1.234,50", the note only when one was typed.

import { formatAmount, parseMoney, toCents } from '@/lib/format/money';
import type { InitialDebtBody } from '@/services/people/client-calls';
import type { BuyerType } from '@/services/people/buyer';

export const amountAboveZeroMessage = 'El monto debe ser mayor a 0';

/** An initial debt must be above 0: a debt of nothing (or less) is refused before sending. */
export function initialDebtAmountProblem(text: string): string | null {
  if (!text.trim()) return 'Este campo es requerido';
  return toCents(parseMoney(text)) > 0 ? null : amountAboveZeroMessage;
}

export function initialDebtBody(
  input: { buyerId: string; buyerType: BuyerType; amount: string; observations: string },
  author: { id: string; name: string },
  now: Date,
): InitialDebtBody {
  const message = input.observations.trim();
  return {
    buyerId: input.buyerId,
    buyerType: input.buyerType,
    amount: formatAmount(parseMoney(input.amount)),
    ...(message ? { observations: { message, createdAt: now.toISOString(), createdByName: author.name, createdBy: author.id } } : {}),
  };
}
