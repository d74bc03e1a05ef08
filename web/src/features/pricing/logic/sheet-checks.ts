// What holds "Editar precios": a price with a base cost or a margin below 0.

import type { Price } from '@/domain/pricing/price';
import { parseMoney } from '@/lib/format/money';
import { parsePercent } from '@/lib/format/percent';

export const belowZeroText = 'Revisá los valores: el costo base y los porcentajes de ganancia no pueden ser menores a 0.';

export function editRefusal(prices: readonly Price[]): string | undefined {
  const wrong = prices.some((price) => parseMoney(price.baseCost) < 0 || parsePercent(price.profitMargin) < 0 || parsePercent(price.wholesalerProfitMargin) < 0);
  return wrong ? belowZeroText : undefined;
}
