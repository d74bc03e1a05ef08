// "Cupón:": a coupon typed by code joins the tab's order once its checks pass.

import { TicketPercent } from 'lucide-react';
import { useState } from 'react';
import { LoadingButton } from '@/ui/button';
import { Input } from '@/ui/input';
import { Badge } from '@/ui/badge';
import type { useCounterActions } from '../hooks/use-counter-actions';
import type { QuickSaleTab } from '../logic/quick-sale-tab';

export function CouponField({ tab, actions }: { tab: QuickSaleTab; actions: ReturnType<typeof useCounterActions> }) {
  const applied = tab.order((state) => state.appliedCoupons);
  const [code, setCode] = useState('');
  const [checking, setChecking] = useState(false);
  const apply = async () => {
    setChecking(true);
    try {
      if (await actions.applyCoupon(code)) setCode('');
    } finally {
      setChecking(false);
    }
  };
  return (
    <form
      className="grid gap-2"
      onSubmit={(event) => {
        event.preventDefault();
        if (code.trim() && !checking) void apply();
      }}
    >
      <Input label="Cupón:" icon={<TicketPercent className="h-4 w-4" />} placeholder="Ingrese el código de cupón..." value={code} onChange={(event) => setCode(event.target.value)} />
      <LoadingButton type="submit" variant="outline" loading={checking} disabled={!code.trim()}>
        Agregar cupón
      </LoadingButton>
      {applied.length > 0 && (
        <ul className="flex flex-wrap gap-1" aria-label="Cupones aplicados">
          {applied.map((coupon) => (
            <li key={coupon.id}>
              <Badge variant="success-outline">{coupon.code ?? coupon.name}</Badge>
            </li>
          ))}
        </ul>
      )}
    </form>
  );
}
