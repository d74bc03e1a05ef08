// "Cupón:": a typed code looked up and checked before it joins the order.

import { memo, useState } from 'react';
import { checkCouponEntry } from '@/domain/promotions/coupon-entry';
import { useCouponByCode } from '@/services/promotions/promotion-reads';
import { Button } from '@/ui/button';
import { InputField } from '@/ui/input';
import { toast } from '@/lib/toast/toast-queue';
import { useWizardOrder } from '../../hooks/wizard-order';

export const CouponField = memo(function CouponField() {
  const findCoupon = useCouponByCode();
  const [code, setCode] = useState('');
  const [busy, setBusy] = useState(false);
  const add = async () => {
    const typed = code;
    setBusy(true);
    try {
      const found = await findCoupon(typed);
      const order = useWizardOrder.getState();
      const outcome = checkCouponEntry({ fieldText: typed, found: found ? [found] : [], appliedCoupons: order.appliedCoupons, buyerId: order.buyerId, now: new Date() });
      if (!outcome.accepted) toast(outcome.toast);
      else {
        order.setCoupons([...order.appliedCoupons, outcome.coupon]);
        setCode('');
      }
    } finally {
      setBusy(false);
    }
  };
  return (
    <div className="grid gap-1">
      <span className="text-sm">Cupón:</span>
      <div className="grid grid-cols-[minmax(0,1fr)_auto] gap-2">
        <InputField placeholder="Ingrese el código de cupón..." value={code} onChange={(event) => setCode(event.target.value)} />
        <Button variant="outline" disabled={!code.trim() || busy} onClick={() => void add()}>
          Agregar cupón
        </Button>
      </div>
    </div>
  );
});
