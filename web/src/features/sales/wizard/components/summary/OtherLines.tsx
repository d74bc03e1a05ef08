// The summary's loose lines and reservations.
// Reads its own slices and takes no props: kept (memo), it does not render
// again when a figure of the summary changes.

import { Trash2 } from 'lucide-react';
import { memo } from 'react';
import { formatMoney } from '@/lib/format/money';
import { formatNumber } from '@/lib/format/numbers';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { removeLooseLine, removeReservationLine } from '../../hooks/cart-lines';
import { useOpenOptions } from '../../hooks/use-open-options';
import { useLineTitles, useWizardOrder } from '../../hooks/wizard-order';
import { LooseLineOptions, OptionsToggle } from '../SummaryLineOptions';
import { SummaryRow } from './SummaryRow';

export const OtherLines = memo(function OtherLines() {
  const loose = useWizardOrder((order) => order.looseOrderItems);
  const reservations = useWizardOrder((order) => order.reservationOrderItems);
  const titles = useLineTitles((state) => state.titles);
  const options = useOpenOptions();
  return (
    <>
      {loose.map((line) => (
        <li key={line.newId} className="grid gap-1 border-b border-slate-100 pb-2 text-sm dark:border-slate-800">
          <span className="flex items-center justify-between gap-2">
            <span className="grid">
              <span className="flex items-center gap-1">
                <Badge variant="warning-outline">Suelto</Badge>
                {line.isGift && <Badge variant="info">Producto de regalo</Badge>}
              </span>
              <span className="font-medium">{titles[line.variantId] ?? line.combinationString}</span>
              <span className="text-xs text-slate-500">{`Cantidad ${formatNumber(line.quantity)}${line.unitType}`}</span>
            </span>
            <span className="flex items-center gap-1 tabular-nums">
              {formatMoney(line.finalPrice)}
              <OptionsToggle open={options.isOpen(line.newId)} onToggle={() => options.toggle(line.newId)} />
              <Button variant="ghost" size="icon" aria-label="Quitar producto suelto" onClick={() => removeLooseLine(line.newId)}>
                <Trash2 className="h-4 w-4" />
              </Button>
            </span>
          </span>
          {options.isOpen(line.newId) && <LooseLineOptions line={line} />}
        </li>
      ))}
      {reservations.map((line) => (
        <li key={line.id} className="grid gap-0.5 border-b border-slate-100 pb-2 text-sm dark:border-slate-800">
          <span className="flex items-center justify-between">
            <span className="font-medium">{(line.service as { name?: string } | undefined)?.name ?? 'Reserva'}</span>
            <Button variant="ghost" size="icon" aria-label="Quitar reserva" onClick={() => removeReservationLine(line.id)}>
              <Trash2 className="h-4 w-4" />
            </Button>
          </span>
          <SummaryRow label="Precio base:" value={formatMoney(line.price)} />
          <SummaryRow label="Pago inicial:" value={formatMoney(line.initialPayment)} />
        </li>
      ))}
    </>
  );
});
