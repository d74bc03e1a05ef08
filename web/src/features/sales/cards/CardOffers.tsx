// "Ofertas:": the offers of the variant in force, each with its terms. The
// block shows only while one of them can still be used.

import type { Offer } from '@/domain/promotions/promotion';
import { pickerOffers } from '@/domain/promotions/descriptions';

export function CardOffers({ offers, now = new Date(), title }: { offers: readonly Offer[]; now?: Date; title: string }) {
  const block = pickerOffers(offers, now);
  if (!block.show) return null;
  return (
    <div className="rounded-md border border-emerald-200 bg-emerald-50 p-2 text-sm text-emerald-900 dark:border-emerald-900 dark:bg-emerald-950 dark:text-emerald-100">
      <p className="font-medium">{title}</p>
      {block.offers.map((offer) => (
        <div key={offer.id} className="mt-1">
          <p className="font-medium">{offer.name}</p>
          {offer.lines.map((line) => (
            <p key={line} className="text-xs">
              {line}
            </p>
          ))}
        </div>
      ))}
    </div>
  );
}
