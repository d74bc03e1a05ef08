// "Información Personal" and "Dirección Principal" of an opened client card.

import { formatMoney, toCents } from '@/lib/format/money';
import { buyerDebts, buyerTypeLabel, defaultPhone, type Buyer } from '@/services/people/buyer';

function DebtLine({ label, amount }: { label: string; amount: number }) {
  return (
    <p>
      <span className="text-slate-500">{label}</span> <span className={toCents(amount) > 0 ? 'font-semibold text-red-600' : 'font-semibold text-emerald-600'}>{formatMoney(amount)}</span>
    </p>
  );
}

export function ClientInfo({ buyer }: { buyer: Buyer }) {
  const debts = buyerDebts(buyer);
  const main = buyer.buyers_addresses?.[0];
  const line = (label: string, value: string | null | undefined) => (
    <p>
      <span className="text-slate-500">{label}</span> {value || '-'}
    </p>
  );
  return (
    <div className="grid gap-4 text-sm sm:grid-cols-2">
      <div className="grid content-start gap-1">
        <h3 className="mb-1 font-semibold">Información Personal</h3>
        {line('DNI:', buyer.identificationNumber)}
        {line('Email:', buyer.email)}
        {line('Teléfono:', defaultPhone(buyer))}
        {line('Tipo de cliente:', buyerTypeLabel(buyer))}
        <DebtLine label="Total deuda por órdenes:" amount={debts.debtFromOrders} />
        <DebtLine label="Total deuda inicial:" amount={debts.debtFromInitialDebts} />
      </div>
      <div className="grid content-start gap-1">
        <h3 className="mb-1 font-semibold">Dirección Principal</h3>
        {main ? (
          <>
            <p>{[main.street, main.streetNumber].filter(Boolean).join(' ')}</p>
            <p>{[main.city, main.state].filter(Boolean).join(', ')}</p>
            <p>
              {main.country}
              {main.postalCode ? ` (${main.postalCode})` : ''}
            </p>
          </>
        ) : (
          <p className="text-slate-500">Sin dirección</p>
        )}
      </div>
    </div>
  );
}
