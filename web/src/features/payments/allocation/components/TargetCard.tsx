// One open debt of the allocation screen: what it still owes, what the round
// gave it, and the input that allocates a part of the payment to it.

import { ChevronDown } from 'lucide-react';
import { useState, type ReactNode } from 'react';
import { allocatedToCents, canAllocate, cardLimits, clampTypedAmount, typedAllocation, type Allocation } from '@/domain/treasury/allocation';
import { formatDayMonthTime } from '@/lib/format/dates';
import { formatMoney } from '@/lib/format/money';
import { Button } from '@/ui/button';
import { cn } from '@/ui/cn';
import { CurrencyInput } from '@/ui/fields';
import { textsOfOrigin, type AllocationKind, type AllocationTarget, type PaymentToAllocate } from '../logic/allocation-kinds';

const when = (value: string) => formatDayMonthTime(value);
const pesos = (cents: number) => formatMoney(cents / 100);

function Row({ label, children, strong }: { label: string; children: ReactNode; strong?: boolean }) {
  return (
    <p className="flex flex-wrap items-baseline justify-between gap-x-3">
      <span className="text-slate-500">{label}</span>
      <span className={cn(strong && 'font-semibold')}>{children}</span>
    </p>
  );
}

export function TargetCard({
  kind,
  target,
  payment,
  allocations,
  onAllocate,
  onRemove,
}: {
  kind: AllocationKind;
  target: AllocationTarget;
  payment: PaymentToAllocate;
  allocations: readonly Allocation[];
  onAllocate: (entry: Allocation) => void;
  onRemove: (originId: string) => void;
}) {
  const [open, setOpen] = useState(false);
  const [typed, setTyped] = useState('');
  const texts = textsOfOrigin(kind, target.origin);
  const limits = cardLimits(payment, target.remaining, allocations, target.id);
  const given = allocatedToCents(allocations, target.id);
  const inputId = `allocate-${target.id}`;

  return (
    <li className="rounded-lg border border-slate-200 bg-white edge-raised dark:border-slate-800 dark:bg-slate-950" data-testid={`target-${target.id}`}>
      <button type="button" className="grid w-full gap-1 px-4 py-3 text-left text-sm" aria-expanded={open} onClick={() => setOpen((value) => !value)}>
        <span className="flex items-center justify-between gap-2">
          <span className="min-w-0 truncate">
            <span className="text-slate-500">{texts.idLabel}</span> <span className="font-mono text-xs">{target.id}</span>
          </span>
          <ChevronDown className={cn('h-4 w-4 shrink-0 transition-transform', open && 'rotate-180')} aria-hidden />
        </span>
        <span>
          <span className="text-slate-500">{texts.dateLabel}</span> {when(target.createdAt)}
        </span>
        <span>
          <span className="text-slate-500">{texts.remainingLabel}</span> <span className="font-semibold text-red-600">{pesos(limits.targetLeft)}</span>
        </span>
        {target.origin === 'order' && given > 0 && (
          <span>
            <span className="text-slate-500">{texts.allocatedLabel}</span> <span className="font-semibold text-emerald-700">{pesos(given)}</span>
          </span>
        )}
      </button>
      {open && (
        <div className="grid gap-2 border-t border-slate-200 px-4 py-3 text-sm dark:border-slate-800">
          <Row label={texts.originalLabel}>{formatMoney(target.original)}</Row>
          <Row label={texts.remainingAgainLabel}>
            <span className="text-red-600">{pesos(limits.targetLeft)}</span>
          </Row>
          <Row label={texts.availableLabel}>{pesos(limits.available)}</Row>
          {given > 0 && (
            <div className="flex flex-wrap items-center justify-between gap-2 rounded-md bg-emerald-50 px-3 py-2 dark:bg-emerald-950">
              <span>
                <span className="text-slate-600 dark:text-slate-300">{texts.allocatedLabel}</span> <strong>{pesos(given)}</strong>
              </span>
              <Button variant="outline" size="sm" onClick={() => onRemove(target.id)}>
                Elimnar asignación
              </Button>
            </div>
          )}
          <div className="flex flex-wrap items-end gap-2">
            <div className="min-w-48 flex-1">
              <CurrencyInput
                squared
                id={inputId}
                label={texts.inputLabel}
                placeholder="Ingrese el monto..."
                decimalsLimit={2}
                allowNegative={false}
                disabled={limits.available === 0}
                value={typed}
                onValueChange={(text) => setTyped((previous) => clampTypedAmount(text, previous, limits))}
              />
            </div>
            <Button
              disabled={!canAllocate(typed, limits)}
              onClick={() => {
                onAllocate(typedAllocation(typed, target.origin, target.id));
                setTyped('');
              }}
            >
              Asignar
            </Button>
          </div>
        </div>
      )}
    </li>
  );
}
