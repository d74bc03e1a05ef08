// "Ver medios de pago": what the line would cost with each payment method of
// the business, surcharge included.

import { formatMoney } from '@/lib/format/money';
import type { CheckoutFee } from '@/domain/sales/pricing-records';
import { surchargePreview } from '@/domain/sales/surcharge-preview';
import { Badge } from '@/ui/badge';
import { Spinner } from '@/ui/feedback';

export type CardPaymentMethods = { items: readonly CheckoutFee[]; isLoading: boolean; isError: boolean };

export const paymentMethodsFailure = 'Hubo un error al traer los métodos de pago. Por favor, intente nuevamente.';
export const noPaymentMethods = 'No se encontraron métodos de pago.';

export function SurchargePreview({ linePrice, methods }: { linePrice: number; methods: CardPaymentMethods }) {
  if (methods.isLoading) return <Spinner className="mx-auto h-5 w-5" />;
  if (methods.isError) return <p className="text-sm text-red-600">{paymentMethodsFailure}</p>;
  if (methods.items.length === 0) return <p className="text-sm text-slate-500">{noPaymentMethods}</p>;
  return (
    <ul className="grid gap-1 rounded-md bg-slate-50 p-2 text-sm dark:bg-slate-900" aria-label="Medios de pago">
      {surchargePreview(linePrice, methods.items).map(({ method, price, badge }) => (
        <li key={method.id} className="flex items-center justify-between gap-2">
          <span className="min-w-0 truncate">{method.name}</span>
          <span className="flex items-center gap-2 whitespace-nowrap">
            <Badge variant="secondary">{badge}</Badge>
            <span className="font-medium">{formatMoney(price)}</span>
          </span>
        </li>
      ))}
    </ul>
  );
}
