// The reservation's service: searched and picked from the offered ones (or the
// only one, chosen already), with its price and an optional custom price.

import { useState } from 'react';
import { formatMoney, readAmount } from '@/lib/format/money';
import type { ReservationService } from '@/services/reservations/reservables';
import { CurrencyInput } from '@/ui/fields';
import { Input } from '@/ui/input';
import { holdsText } from '@/lib/format/text';

export function ServiceChoice({ services, service, onChoose, customPrice, onCustomPrice }: { services: ReservationService[]; service: ReservationService | null; onChoose: (id: string) => void; customPrice: string; onCustomPrice: (text: string) => void }) {
  const [search, setSearch] = useState('');
  const price = service ? readAmount(service.price) : 0;
  const shown = services.filter((entry) => holdsText(entry.name, search));
  return (
    <div className="grid gap-3">
      {services.length === 1 && service ? (
        <div className="text-sm">
          <p className="font-medium">{`Servicio seleccionado: ${service.name}`}</p>
          <p className="text-slate-500">Solo hay un servicio disponible</p>
        </div>
      ) : (
        <div className="grid gap-2">
          <span className="text-sm font-medium">Selecciona un servicio...</span>
          <Input squared kind="search" placeholder="Buscar servicio..." value={search} onChange={(event) => setSearch(event.target.value)} onClear={() => setSearch('')} />
          {shown.length === 0 ? (
            <p className="text-sm text-slate-500">No se encontraron servicios...</p>
          ) : (
            <ul className="grid max-h-56 gap-1 overflow-y-auto">
              {shown.map((entry) => (
                <li key={entry.id}>
                  <button
                    type="button"
                    aria-pressed={entry.id === service?.id}
                    className={`flex w-full items-center justify-between gap-2 rounded-md border px-3 py-2 text-left text-sm ${entry.id === service?.id ? 'border-slate-900 bg-slate-900 text-white dark:border-slate-100 dark:bg-slate-100 dark:text-slate-900' : 'border-slate-200 hover:bg-slate-50 dark:border-slate-800 dark:hover:bg-slate-800'}`}
                    onClick={() => onChoose(entry.id)}
                  >
                    <span>{entry.name}</span>
                    {readAmount(entry.price) > 0 && <span className="tabular-nums">{formatMoney(readAmount(entry.price))}</span>}
                  </button>
                </li>
              ))}
            </ul>
          )}
        </div>
      )}
      {service && (
        <div className="grid gap-2 rounded-md bg-slate-50 p-3 text-sm dark:bg-slate-900">
          <p>
            <span className="text-slate-500">Precio del servicio: </span>
            <span className="font-medium">{price > 0 ? formatMoney(price) : 'Sin precio'}</span>
          </p>
          <div className="max-w-xs">
            <CurrencyInput squared id="reservation-custom-price" label="Precio personalizado (opcional)" decimalsLimit={2} allowNegative={false} value={customPrice} onValueChange={(text) => onCustomPrice(text)} />
          </div>
          {customPrice.trim() && <p className="text-slate-500">Se usará el precio personalizado en lugar del precio del servicio</p>}
        </div>
      )}
    </div>
  );
}
