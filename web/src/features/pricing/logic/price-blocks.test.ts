import { computePriceCosts } from '@/domain/pricing/compute-price-costs';
import type { Price } from '@/domain/pricing/price';
import { after, before, schemeOf, tax } from '@/domain/pricing/scheme-fixtures';
import { formatAmount } from '@/lib/format/money';
import { priceBlocks } from './price-blocks';

/** A price as the back office stores it: its scheme and the figures of the chain. */
function stored(scheme: ReturnType<typeof schemeOf>, margins = { profitMargin: 30, wholesalerProfitMargin: 10 }): Price {
  const record = { ...scheme, ...margins };
  return { id: 'p', businessId: 'b', productId: 'x', variantId: 'v', supplierId: 's', isActive: true, ...record, ...computePriceCosts(record) } as Price;
}

const shown = (price: Price) => {
  const blocks = priceBlocks(price);
  return [blocks.baseCost, blocks.beforeTaxes, blocks.withTaxes, blocks.afterTaxes, blocks.extraDiscounts, blocks.finalCost, blocks.basePrice].map(formatAmount);
};

describe('priceBlocks', () => {
  it.each([
    ['a bonus and IVA: after taxes falls back to the tax stage', schemeOf(1000, before(10, 1), tax(21, 2)), ['1.000,00', '900,00', '1.089,00', '1.089,00', '0,00', '1.089,00', '1.415,70']],
    ['nothing but the base cost', schemeOf(1000), ['1.000,00', '1.000,00', '1.000,00', '1.000,00', '0,00', '1.000,00', '1.300,00']],
    ['IVA only: before taxes is the base cost', schemeOf(1000, tax(21, 1)), ['1.000,00', '1.000,00', '1.210,00', '1.210,00', '0,00', '1.210,00', '1.573,00']],
    ['a bonus only: the tax stages show it', schemeOf(1000, before(10, 1)), ['1.000,00', '900,00', '900,00', '900,00', '0,00', '900,00', '1.170,00']],
    ['a discount after taxes', schemeOf(1000, before(10, 1), tax(21, 2), after(5, 3)), ['1.000,00', '900,00', '1.089,00', '1.034,55', '0,00', '1.034,55', '1.344,92']],
  ])('%s', (_case, scheme, expected) => {
    expect(shown(stored(scheme))).toEqual(expected);
  });
});
