// The text of an offer row under a sales order line: what the offer gave.
import { formatMoney, parseMoney } from '@/lib/format/money';
import { parsePercent } from '@/lib/format/percent';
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
      // A percentage may be stored as the text "7.5": the money reader would take 75.
      const percent = parsePercent(rule.percentDiscount);
      const perUnit = (parseMoney(line.priceWithDiscount) * percent) / 100;
      if (refundLimit !== 0 && perUnit * quantity > refundLimit) {
        return { description: `-${formatMoney(refundLimit)}` };
      }
      return { description: `-${percent}%` };
    }
    case 'productUnityPercent': {
      const finalPrice = parseMoney(line.finalPrice);
      if (finalPrice > parseMoney(config.minimumPurchase)) {
        const percent = parsePercent(config.percentDiscount);
        const discount = (finalPrice * percent) / 100;
        const refundLimit = parseMoney(config.refundLimit);
        if (refundLimit && discount > refundLimit) return { description: `-${formatMoney(refundLimit)}` };
        return { description: `-${percent}%` };
      }
      return { description: `-${formatMoney(config.discount)}` };
    }
    default:
      return undefined;
  }
}
