// "Ver medios de pago y recargos": what a line would cost with each method.

import type { CheckoutFee } from './pricing-records';
import { surchargeRate } from './payment-lines';
import { rateText } from './rate-label';

export function surchargePreview(linePrice: number, methods: readonly CheckoutFee[]): { method: CheckoutFee; price: number; badge: string }[] {
  return methods.map((method) => {
    const rate = surchargeRate(method.rate);
    return { method, price: linePrice + (linePrice * rate) / 100, badge: `Recargo del: ${rateText(rate)}%` };
  });
}
