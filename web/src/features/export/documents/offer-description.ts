// The text of an offer row under a sales order line: what the offer gave.
import { formatMoney, parseMoney } from '@/lib/format/money';
import type { AppliedOffer, OrderItem } from './types';

// The stored configuration may be flat or wrapped under its kind's key.
const CONFIG_KEYS: Record<string, string> = {
  productNxM: 'productNXMConfig',
  productProgressiveQuantity: 'productProgressiveQuantityConfig',
  productUnityPercent: 'productUnityPercentConfig',
};

function configurationOf(offer: AppliedOffer): Record<string, unknown> {
  const config = offer.configuration ?? {};
  const wrapped = config[CONFIG_KEYS[offer.discountType ?? ''] ?? ''];
  return wrapped && typeof wrapped === 'object' ? (wrapped as Record<string, unknown>) : config;
}

interface ProgressiveRule {
  greaterThan?: unknown;
  percentDiscount?: unknown;
}

export function itemOfferDescription(
  line: OrderItem,
  offer: AppliedOffer,
): { description: string } | undefined {
  const config = configurationOf(offer);
  switch (offer.discountType) {
    case 'productNxM':
      return { description: `Lleva ${String(config.unitToBuy ?? '')} y paga ${String(config.unitToPay ?? '')}` };
    case 'productProgressiveQuantity': {
      const quantity = parseMoney(line.quantity);
      const rules = (Array.isArray(config.rules) ? (config.rules as ProgressiveRule[]) : [])
        .slice()
        .sort((a, b) => parseMoney(b.greaterThan) - parseMoney(a.greaterThan));
      const rule = rules.find((candidate) => parseMoney(candidate.greaterThan) <= quantity);
      if (!rule) return { description: '---' };
      const refundLimit = parseMoney(config.refundLimit);
      const perUnit = (parseMoney(line.priceWithDiscount) * parseMoney(rule.percentDiscount)) / 100;
      if (refundLimit !== 0 && perUnit * quantity > refundLimit) {
        return { description: `-${formatMoney(refundLimit)}` };
      }
      return { description: `-${parseMoney(rule.percentDiscount)}%` };
    }
    case 'productUnityPercent': {
      const finalPrice = parseMoney(line.finalPrice);
      if (finalPrice > parseMoney(config.minimumPurchase)) {
        const discount = (finalPrice * parseMoney(config.percentDiscount)) / 100;
        const refundLimit = parseMoney(config.refundLimit);
        if (refundLimit && discount > refundLimit) return { description: `-${formatMoney(refundLimit)}` };
        return { description: `-${parseMoney(config.percentDiscount)}%` };
      }
      return { description: `-${formatMoney(config.discount)}` };
    }
    default:
      return undefined;
  }
}
