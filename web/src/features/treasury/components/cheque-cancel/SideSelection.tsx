// One side of a cheque to take off its allocations: how much of each order
// (or payment round) to release until the deficit is covered, with the figures
// that explain the deficit.

import { useState, type ReactNode } from 'react';
import { candidateCap, chooseAmount, chosenTotal, progressPercent, remainingCents, selectionMessage, type Candidate, type Chosen, type SelectionPlan } from '@/domain/treasury/cheque-cancel';
import { formatAmount, parseMoney, toCents } from '@/lib/format/money';
import { Alert, AlertDescription, AlertTitle } from '@/ui/alert';
import { Input } from '@/ui/input';
import { money } from '../../logic/cheque-cancel-texts';

export function SideSelection({
  heading,
  kind,
  need,
  candidates,
  chosen,
  onChosen,
  chequeCents,
}: {
  heading?: string;
  kind: 'orders' | 'payments';
  need: NonNullable<SelectionPlan['collection']>;
  candidates: Candidate[];
  chosen: Chosen;
  onChosen: (chosen: Chosen) => void;
  chequeCents: number;
}) {
  const [texts, setTexts] = useState<Record<string, string>>({});
  const [details, setDetails] = useState(false);
  const deficit = need.deficitCents;
  const remaining = remainingCents(deficit, chosen);
  const message = selectionMessage(deficit, chosen);
  const complete = message === 'ready';
  const isOrders = kind === 'orders';
  const body: ReactNode = (
    <div className="grid gap-3">
      <div className="grid gap-2">
        {candidates.map((candidate) => {
          const cap = candidateCap(candidate, deficit, chosen);
          return (
            <div key={candidate.id} className="grid gap-2 rounded-md border border-slate-200 p-3 sm:grid-cols-[1fr_19rem] dark:border-slate-800" data-testid={`cancel-candidate-${candidate.id}`}>
              <div className="grid gap-0.5">
                <span className="font-medium">{isOrders ? `Orden ${candidate.id}` : `Pago ${candidate.id}`}</span>
                <span className="text-slate-500">Monto asignado: {money(candidate.assignedCents)}</span>
                {!isOrders && <span className="text-slate-500">Proveedor: {candidate.supplierId ?? '-'}</span>}
                <span className="text-slate-500">Disponible: {money(cap)}</span>
                {chosen[candidate.id] !== undefined && <span className="font-medium text-amber-700">Desasignando: {money(chosen[candidate.id])}</span>}
              </div>
              <Input
                id={`cancel-amount-${candidate.id}`}
                squared
                kind="currency"
                inputMode="decimal"
                label={`Monto a desasignar (máximo: ${money(cap)})`}
                disabled={cap === 0 && chosen[candidate.id] === undefined}
                value={texts[candidate.id] ?? ''}
                onChange={(event) => {
                  const typed = event.target.value;
                  const typedCents = typed.trim() ? toCents(parseMoney(typed)) : null;
                  const next = chooseAmount(chosen, candidate, deficit, typedCents);
                  // An amount above the cap shows as the cap it became.
                  const held = next[candidate.id] ?? 0;
                  setTexts({ ...texts, [candidate.id]: typedCents !== null && typedCents > held ? (held ? formatAmount(held / 100) : '') : typed });
                  onChosen(next);
                }}
                onBlur={() => setTexts({ ...texts, [candidate.id]: chosen[candidate.id] ? formatAmount(chosen[candidate.id] / 100) : '' })}
              />
            </div>
          );
        })}
      </div>
      <div className="grid gap-1 rounded-md bg-slate-50 p-3 dark:bg-slate-900" data-testid="cancel-summary">
        <p className="font-semibold">Resumen de desasignación</p>
        <p className="font-medium">¿Por qué desasignar {money(deficit)}?</p>
        <p>• Cheque a cancelar: {money(chequeCents)}</p>
        <p>• Otros métodos de pago disponibles: {money(need.otherCents)}</p>
        <p>
          {isOrders ? '• Total asignado en el cobro: ' : '• Total asignado en el pago a proveedores: '}
          {money(need.assignedCents)}
        </p>
        <p>• Déficit a cubrir: {money(deficit)}</p>
        <div className="mt-2 flex flex-wrap gap-x-6 gap-y-1">
          <span>Monto a desasignar: {money(deficit)}</span>
          <span>Seleccionado: {money(chosenTotal(chosen))}</span>
          <span>Restante: {money(remaining)}</span>
        </div>
        <div className="h-2 overflow-hidden rounded-full bg-slate-200 dark:bg-slate-800" role="progressbar" aria-valuenow={Math.round(progressPercent(deficit, chosen))} aria-valuemin={0} aria-valuemax={100}>
          <div className="h-full bg-emerald-500" style={{ width: `${progressPercent(deficit, chosen)}%` }} />
        </div>
        <button type="button" className="justify-self-start text-xs text-sky-700 hover:underline" onClick={() => setDetails(!details)}>
          {isOrders ? 'Ver detalles del depósito' : 'Ver detalles del disbursement'}
        </button>
        {details && (
          <p className="text-xs text-slate-500">
            Asignado {money(need.assignedCents)} · Otros métodos {money(need.otherCents)} · Cheque {money(chequeCents)}
          </p>
        )}
      </div>
      <Alert variant="warning">
        <AlertTitle>Importante: Consecuencias de la desasignación</AlertTitle>
        <AlertDescription>
          {isOrders ? (
            <>
              <p>• Los montos desasignados pasarán a estar pendientes de pago en las órdenes seleccionadas.</p>
              <p>• Se generará una deuda del cliente por el monto total del cheque ({money(chequeCents)}).</p>
              <p>• Las órdenes volverán a tener saldo pendiente que deberá ser pagado posteriormente.</p>
            </>
          ) : (
            <>
              <p>• Los montos desasignados pasarán a estar pendientes de pago en los pagos seleccionados.</p>
              <p>• Se generará una deuda del proveedor por el monto total del cheque ({money(chequeCents)}).</p>
              <p>• Los pagos volverán a tener saldo pendiente que deberá ser pagado posteriormente.</p>
            </>
          )}
        </AlertDescription>
      </Alert>
      <p className="text-slate-600 dark:text-slate-300">
        Selecciona qué monto desasignar {isOrders ? 'de cada orden' : 'de cada pago'}. El total debe ser igual al déficit calculado ({money(deficit)}).
      </p>
      {message === 'missing' && (
        <Alert variant="destructive">
          <AlertDescription>
            <strong>Atención:</strong> Aún necesitas desasignar {money(remaining)} para poder cancelar el cheque.
          </AlertDescription>
        </Alert>
      )}
      {message === 'ready' && (
        <Alert variant="success">
          <AlertDescription>
            <strong>Perfecto:</strong> Ya puedes proceder con la cancelación del cheque.
          </AlertDescription>
        </Alert>
      )}
    </div>
  );
  if (!heading) return body;
  return (
    <details open className="rounded-md border border-slate-200 p-3 dark:border-slate-800">
      <summary className="cursor-pointer font-medium">
        {heading} {complete ? '(✅ Completo)' : '(⏳ Pendiente)'}
      </summary>
      <div className="mt-3">{body}</div>
    </details>
  );
}
