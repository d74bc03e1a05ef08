// One client of the list: the summary row, and once opened its data and actions.

import { ChevronDown } from 'lucide-react';
import { useState } from 'react';
import { useNavigate } from 'react-router';
import { formatMoney } from '@/lib/format/money';
import { businessLink, buyerDebts, buyerTypeLabel, buyerTypeOf, fullName, type Buyer } from '@/services/people/buyer';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { cn } from '@/ui/cn';
import { useClientEditStore } from '../hooks/client-edit-store';
import { BuyerAvatar } from './BuyerAvatar';
import { ClientInfo } from './ClientInfo';
import { ToggleClientButton } from './ToggleClientButton';
import { destinations } from '@/lib/destinations';

export const clientColumns = 'grid grid-cols-[minmax(0,2.2fr)_minmax(0,1fr)_minmax(0,1.6fr)_minmax(0,1fr)_minmax(0,0.8fr)_24px] items-center gap-3';

export function ClientCard({ buyer, canModify, canAddDebt }: { buyer: Buyer; canModify: boolean; canAddDebt: boolean }) {
  const [open, setOpen] = useState(false);
  const navigate = useNavigate();
  const setEntity = useClientEditStore.use.setEntity();
  const link = businessLink(buyer);
  const address = buyer.buyers_addresses?.[0];
  const active = link?.isActive !== false;
  return (
    <li className="rounded-lg border border-slate-200 bg-white edge-raised dark:border-slate-800 dark:bg-slate-950">
      <button type="button" aria-expanded={open} onClick={() => setOpen((value) => !value)} className={cn(clientColumns, 'w-full px-4 py-3 text-left text-sm')}>
        <span className="flex min-w-0 items-center gap-3">
          <BuyerAvatar avatar={buyer.avatar} name={fullName(buyer)} />
          <span className="min-w-0">
            <span className="block truncate font-medium">{fullName(buyer)}</span>
            <span className="block truncate text-xs text-slate-500">{buyer.email || '-'}</span>
          </span>
        </span>
        <span>{buyerTypeLabel(buyer)}</span>
        <span className="truncate">{address ? [[address.street, address.streetNumber].filter(Boolean).join(' '), address.city].filter(Boolean).join(', ') : '-'}</span>
        <span className="font-medium">{formatMoney(buyerDebts(buyer).debtFromOrders)}</span>
        <span>
          <Badge variant={active ? 'success-outline' : 'destructive-outline'}>{active ? 'Activo' : 'Inactivo'}</Badge>
        </span>
        <ChevronDown className={cn('h-4 w-4 transition-transform', open && 'rotate-180')} aria-hidden />
      </button>
      {open && (
        <div className="grid gap-4 border-t border-slate-200 px-4 py-4 dark:border-slate-800">
          <ClientInfo buyer={buyer} />
          {(canModify || canAddDebt) && (
            <div className="flex flex-wrap justify-end gap-2">
              {canModify && (
                <Button
                  variant="outline"
                  onClick={() => {
                    setEntity(buyer);
                    navigate(destinations.clientesEditar.href({ id: buyer.id }));
                  }}
                >
                  Editar
                </Button>
              )}
              {canAddDebt && (
                <Button variant="outline" onClick={() => navigate(`${destinations.clientesDeudaInicialAgregar.href()}?${new URLSearchParams({ buyerId: buyer.id, buyerType: buyerTypeOf(buyer) })}`)}>
                  Agregar deuda inicial
                </Button>
              )}
              {canModify && !buyer.isDefault && <ToggleClientButton buyer={buyer} active={active} />}
            </div>
          )}
        </div>
      )}
    </li>
  );
}
