// The summary's counted lines, each with its steppers, options and removal.
// The list reads its own slices and takes no props: kept (memo), it does not
// render again when a figure of the summary changes.

import { Minus, Plus, Trash2 } from 'lucide-react';
import { memo } from 'react';
import { lineBadges } from '@/domain/promotions/descriptions';
import type { OrderItem } from '@/domain/sales/order-lines';
import { formatMoney } from '@/lib/format/money';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { removeLine, setLineQuantity } from '../../hooks/cart-lines';
import { useOpenOptions } from '../../hooks/use-open-options';
import { useLineTitles, useWizardOrder } from '../../hooks/wizard-order';
import { CountedLineOptions, OptionsToggle } from '../SummaryLineOptions';

/** One counted line; kept while the line, its title and its options stay, so a change re-renders only its own row. */
const CountedLineRow = memo(function CountedLineRow({ line, title, open, onToggle }: { line: OrderItem; title: string; open: boolean; onToggle: (id: string) => void }) {
  return (
    <li className="grid gap-1 border-b border-slate-100 pb-2 dark:border-slate-800">
      <div className="flex items-start justify-between gap-2">
        <span className="text-sm font-medium">{title}</span>
        <span className="whitespace-nowrap text-sm tabular-nums">{formatMoney(line.finalPrice)}</span>
      </div>
      <div className="flex flex-wrap items-center gap-1">
        {line.outOfStock && <Badge variant="destructive">Sin stock</Badge>}
        {line.isGift && <Badge variant="info">Producto de regalo</Badge>}
        {lineBadges(line).map((badge) => (
          <Badge key={badge} variant="success-outline">
            {badge}
          </Badge>
        ))}
        <span className="ml-auto flex items-center gap-1">
          <Button variant="outline" size="icon" aria-label="Restar una unidad" disabled={line.outOfStock || line.quantity <= 1} onClick={() => setLineQuantity(line.newId, line.quantity - 1)}>
            <Minus className="h-3 w-3" />
          </Button>
          <span className="w-8 text-center text-sm tabular-nums" aria-label="Cantidad">
            {line.quantity}
          </span>
          <Button variant="outline" size="icon" aria-label="Sumar una unidad" disabled={line.outOfStock} onClick={() => setLineQuantity(line.newId, line.quantity + 1)}>
            <Plus className="h-3 w-3" />
          </Button>
          <OptionsToggle open={open} onToggle={() => onToggle(line.newId)} />
          <Button variant="ghost" size="icon" aria-label="Quitar producto" onClick={() => removeLine(line.newId)}>
            <Trash2 className="h-4 w-4" />
          </Button>
        </span>
      </div>
      {open && <CountedLineOptions line={line} />}
    </li>
  );
});

export const CountedLines = memo(function CountedLines() {
  const lines = useWizardOrder((order) => order.orderItems);
  const titles = useLineTitles((state) => state.titles);
  const options = useOpenOptions();
  return lines.map((line) => (
    <CountedLineRow key={line.newId} line={line} title={titles[line.variantId] ?? line.combinationString} open={options.isOpen(line.newId)} onToggle={options.toggle} />
  ));
});
