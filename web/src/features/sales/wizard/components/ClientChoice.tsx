// "Seleccionar cliente": the walk-in client or a chosen one, the picker and
// the creation dialog.

import { UserPlus, Users } from 'lucide-react';
import { useState } from 'react';
import { BuyerSelectDialog } from '@/ui/pickers/BuyerPicker';
import { Button } from '@/ui/button';
import { clientBadge } from '../logic/client-badge';
import { chooseClient } from '../hooks/use-client-change';
import { useWizardOrder } from '../hooks/wizard-order';
import { CreateClientDialog } from '@/features/sales/cards/CreateClientDialog';

export function ClientChoice() {
  const client = useWizardOrder((order) => order.client) as { id?: string; name?: string; lastName?: string; isDefault?: boolean; email?: string | null };
  const badge = clientBadge(client);
  const [picking, setPicking] = useState(false);
  const [creating, setCreating] = useState(false);
  return (
    <section className="grid gap-3">
      <div>
        <h2 className="text-base font-semibold">Seleccionar cliente</h2>
        <p className="text-sm text-slate-500">Este es el cliente al que se le realizará la venta</p>
      </div>
      {badge && (
        <div className="flex items-center gap-3 rounded-md border border-slate-200 p-3 dark:border-slate-800" data-testid="order-client">
          <span aria-hidden className="flex h-10 w-10 items-center justify-center rounded-full bg-brand-soft font-semibold text-brand">
            {badge.initials}
          </span>
          <div>
            <p className="font-medium">{badge.title}</p>
            {!client.isDefault && client.email && <p className="text-xs text-slate-500">{client.email}</p>}
          </div>
        </div>
      )}
      <div className="flex flex-wrap gap-2">
        <Button variant="outline" onClick={() => setPicking(true)}>
          <Users className="h-4 w-4" />
          {client.id ? 'Cambiar cliente' : 'Seleccionar cliente'}
        </Button>
        <Button variant="outline" onClick={() => setCreating(true)}>
          <UserPlus className="h-4 w-4" />
          Crear cliente nuevo
        </Button>
      </div>
      <BuyerSelectDialog open={picking} onOpenChange={setPicking} selectedId={client.id} onSelect={chooseClient} />
      <CreateClientDialog open={creating} onOpenChange={setCreating} onCreated={chooseClient} />
    </section>
  );
}
