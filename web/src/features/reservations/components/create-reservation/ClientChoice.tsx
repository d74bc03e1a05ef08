// The reservation's client: the one chosen, with its initials, and the button that picks it.

import { useState } from 'react';
import { fullName, type Buyer } from '@/services/people/buyer';
import { Button } from '@/ui/button';
import { BuyerSelectDialog } from '@/ui/pickers/BuyerPicker';

export function ClientChoice({ client, onChoose }: { client: Buyer | null; onChoose: (client: Buyer) => void }) {
  const [picking, setPicking] = useState(false);
  return (
    <div className="grid gap-2">
      <span className="text-sm font-medium">Cliente seleccionado:</span>
      {client ? (
        <div className="flex items-center gap-2 text-sm">
          <span className="flex h-8 w-8 items-center justify-center rounded-full bg-slate-200 text-xs font-semibold uppercase dark:bg-slate-700">{`${client.name?.[0] ?? ''}${client.lastName?.[0] ?? ''}`}</span>
          <span>{fullName(client)}</span>
        </div>
      ) : (
        <p className="text-sm text-slate-500">No hay cliente seleccionado</p>
      )}
      <Button type="button" variant="outline" size="sm" className="justify-self-start" onClick={() => setPicking(true)}>
        {client ? 'Cambiar cliente' : 'Seleccionar cliente'}
      </Button>
      <BuyerSelectDialog open={picking} onOpenChange={setPicking} selectedId={client?.id} onSelect={onChoose} />
    </div>
  );
}
