// Mounts the payment block over a sale of 1.000,00 with the demo payment
// methods, for looking at it and for end-to-end checks until the sale
// screens that host it exist.

import { useState } from 'react';
import type { ChequeInfo, PaymentMethodEntry } from '@/domain/sales/order-state';
import type { CheckoutFee } from '@/domain/sales/pricing-records';
import { PaymentBlock } from '../PaymentBlock';

const methods: CheckoutFee[] = [
  { id: 'cf-efectivo', checkoutFeeMdId: 'mdcf-efectivo', name: 'Efectivo', rate: 0, icon: 'LiaMoneyBillSolid' },
  { id: 'cf-debito', checkoutFeeMdId: 'mdcf-debito', name: 'Tarjeta de débito', rate: 0, icon: 'BsCreditCardFill' },
  { id: 'cf-credito-3', checkoutFeeMdId: 'mdcf-credito', name: 'Tarjeta de crédito 3 cuotas', rate: 15, icon: 'BsCreditCard' },
  { id: 'cf-cheque', checkoutFeeMdId: 'sCVbcgYBHRjCN8', name: 'Cheque', rate: 0, icon: 'LiaMoneyCheckAltSolid' },
];

const banks = { items: [{ id: 'bank-nacion', name: 'Banco de la Nación Argentina' }, { id: 'bank-galicia', name: 'Banco Galicia' }] };

export function PaymentBlockHarness() {
  const [lines, setLines] = useState<PaymentMethodEntry[]>([]);
  const [cheques, setCheques] = useState<ChequeInfo[]>([]);
  const [walkInClient, setWalkInClient] = useState(true);
  return (
    <main className="min-h-screen bg-slate-100 p-6 dark:bg-slate-900">
      <div className="mx-auto grid max-w-3xl gap-4 rounded-xl bg-white p-6 shadow-sm dark:bg-slate-950">
        <header className="flex items-center justify-between">
          <h1 className="text-2xl font-semibold">Método de pago</h1>
          <label className="flex items-center gap-2 text-sm">
            <input type="checkbox" checked={walkInClient} onChange={(event) => setWalkInClient(event.target.checked)} />
            Cliente Mostrador
          </label>
        </header>
        <PaymentBlock due={1000} methods={methods} lines={lines} cheques={cheques} walkInClient={walkInClient} onLinesChange={setLines} onChequesChange={setCheques} banks={banks} />
      </div>
    </main>
  );
}
