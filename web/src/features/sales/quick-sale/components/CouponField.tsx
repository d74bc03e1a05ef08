// "Cupón:": a coupon typed by code joins the tab's order once its checks pass.

import { TicketPercent } from 'lucide-react';
import { useState } from 'react';
import { LoadingButton } from '@/ui/button';
import { Input } from '@/ui/input';
import type { useCounterActions } from '../hooks/use-counter-actions';

export function CouponField({ actions }: { actions: ReturnType<typeof useCounterActions> }) {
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
      className="flex items-end gap-2"
      onSubmit={(event) => {
        event.preventDefault();
        if (code.trim() && !checking) void apply();
      }}
    >
      <div className="flex-1">
        <Input label="Cupón:" icon={<TicketPercent className="h-4 w-4" />} placeholder="Ingrese el código de cupón..." value={code} onChange={(event) => setCode(event.target.value)} />
      </div>
      <LoadingButton type="submit" variant="outline" loading={checking} disabled={!code.trim()}>
        Agregar cupón
      </LoadingButton>
    </form>
  );
}
