// The discounts of the cart's offers and coupons, a coupon with its "Quitar cupón".

import { X } from 'lucide-react';
import type { summaryPromotionRows } from '@/domain/promotions/descriptions';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';

type PromotionRow = ReturnType<typeof summaryPromotionRows>[number];

export function PromotionRows({ rows, onRemoveCoupon }: { rows: PromotionRow[]; onRemoveCoupon: (couponId: string) => void }) {
  return (
    <>
      {rows.map((row) => (
        <div key={`${row.badge}-${row.label}`} className="flex items-center justify-between gap-2 text-sm">
          <span className="flex items-center gap-1">
            {row.badge && <Badge variant="success-outline">{row.badge}</Badge>}
            {row.label}
          </span>
          <span className="flex items-center gap-1 tabular-nums">
            {row.amount}
            {row.removableCouponId && (
              <Button variant="ghost" size="icon" aria-label="Quitar cupón" onClick={() => onRemoveCoupon(row.removableCouponId!)}>
                <X className="h-3 w-3" />
              </Button>
            )}
          </span>
        </div>
      ))}
    </>
  );
}
