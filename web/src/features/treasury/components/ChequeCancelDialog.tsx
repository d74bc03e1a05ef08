// "Cancelar cheque": works out what the cheque's cancellation undoes, lets the
// user choose the orders or allocation rounds to take it from, and sends the
// cancel through the mutation that refreshes what it touched.

import { useMemo, useState, type ReactNode } from 'react';
import { Link } from 'react-router';
import {
  cancelBody,
  cancelPlan,
  cancelTarget,
  candidateCap,
  chooseAmount,
  chosenTotal,
  mayCancel,
  orderCandidates,
  progressPercent,
  remainingCents,
  roundCandidates,
  selectionMessage,
  type CancelBody,
  type CancelTarget,
  type Candidate,
  type Chosen,
  type ConfirmNotice,
  type ConfirmPlan,
  type SelectionPlan,
} from '@/domain/treasury/cheque-cancel';
import { errorText } from '@/lib/errors/error-text';
import { formatAmount, formatMoney, parseApiAmount, parseMoney, toCents } from '@/lib/format/money';
import { useOptimisticMutation } from '@/lib/mutations/use-optimistic-mutation';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { queryKeys } from '@/lib/query-keys';
import { cancelCheque, type ChequeParty, type TreasuryCheque } from '@/services/treasury/cheque-register';
import { Alert, AlertDescription, AlertTitle } from '@/ui/alert';
import { Button, LoadingButton } from '@/ui/button';
import { DialogFooter, Modal } from '@/ui/dialogs';
import { SpinnerBox } from '@/ui/feedback';
import { Textarea } from '@/ui/fields';
import { Input } from '@/ui/input';
import { toast } from '@/lib/toast/toast-queue';

const money = (cents: number) => formatMoney(cents / 100);
const personName = (party: ChequeParty | null | undefined) => [party?.name, party?.lastName].filter(Boolean).join(' ') || 'el cliente';

const refreshed: Record<CancelTarget, string> = { collections: queryKeys.deposits, disbursements: queryKeys.disbursements, expenses: queryKeys.expenses, orders: queryKeys.orders };

/** One of the four cancels: they differ only in what they read again afterwards. */
function useCancelMutation(target: CancelTarget) {
  return useOptimisticMutation<unknown, { id: string; body: CancelBody }>({
    mutationFn: ({ id, body }) => cancelCheque(id, body),
    queryKeysToInvalidate: [[queryKeys.checks], [refreshed[target]]],
  });
}

function useCancelMutations() {
  const collections = useCancelMutation('collections');
  const disbursements = useCancelMutation('disbursements');
  const expenses = useCancelMutation('expenses');
  const orders = useCancelMutation('orders');
  return { collections, disbursements, expenses, orders };
}

export function ChequeCancelDialog({ cheque, onClose }: { cheque: TreasuryCheque; onClose: () => void }) {
  const plan = useMemo(() => cancelPlan(cheque), [cheque]);
  const [processing, setProcessing] = useState(false);
  const [orders, setOrders] = useState<Chosen>({});
  const [rounds, setRounds] = useState<Chosen>({});
  const [reason, setReason] = useState('');
  const mutations = useCancelMutations();
  const pending = Object.values(mutations).some((entry) => entry.isPending);
  const chequeCents = toCents(parseApiAmount(cheque.amount));
  const active: ConfirmPlan | SelectionPlan | null = plan.step === 'origin-choice' ? (processing ? plan.processing : null) : plan.step === 'analysing' ? null : plan;

  const send = useSingleFlight(async (chosenPlan: ConfirmPlan | SelectionPlan | null) => {
    const target = chosenPlan && plan.step !== 'origin-choice' ? chosenPlan.target : cancelTarget(cheque, plan);
    if (!target) return;
    try {
      await mutations[target].mutateAsync({ id: cheque.id, body: cancelBody(cheque, chosenPlan, orders, rounds, reason) });
      toast({ title: 'Cheque cancelado', description: `El cheque número ${cheque.checkNumber} ha sido cancelado correctamente.`, variant: 'success', duration: 5000 });
    } catch (error) {
      toast({ title: 'Error al cancelar cheque', description: errorText(error) || 'Ocurrió un error inesperado al cancelar el cheque', variant: 'destructive', duration: 5000 });
    }
    onClose();
  });

  const close = () => !pending && onClose();
  const title = plan.step === 'origin-choice' && !processing ? `Cancelar cheque de ${plan.action}` : active?.step === 'selection' ? selectionTitle(active) : 'Cancelar cheque';
  return (
    <Modal open onOpenChange={(open) => !open && close()} title={title}>
      <div className="grid w-[min(40rem,90vw)] gap-4 text-sm" data-testid="cheque-cancel">
        {plan.step === 'analysing' ? (
          <div className="grid gap-2 text-center text-slate-500">
            <SpinnerBox />
            <p>Analizando datos del cheque...</p>
          </div>
        ) : plan.step === 'origin-choice' && !processing ? (
          <OriginChoice cheque={cheque} plan={plan} pending={pending} onProcess={() => setProcessing(true)} onOnly={() => void send(null)} onCancel={close} />
        ) : active?.step === 'confirm' ? (
          <>
            <p>{confirmQuestion(cheque)}</p>
            <Notices notices={active.notices} plan={active} />
            <ReasonField value={reason} onChange={setReason} />
          </>
        ) : active?.step === 'selection' ? (
          <>
            <SelectionIntro plan={active} />
            {active.collection && (
              <SideSelection
                heading={active.payment ? `Desasignar del Cobro - Cliente: ${personName(cheque.rel_deposit?.rel_buyer)}` : undefined}
                kind="orders"
                need={active.collection}
                candidates={orderCandidates(cheque)}
                chosen={orders}
                onChosen={setOrders}
                chequeCents={chequeCents}
              />
            )}
            {active.payment && (
              <SideSelection
                heading={active.collection ? `Desasignar del Pago a Proveedores - Proveedor: ${cheque.rel_disbursement?.rel_supplier?.name ?? '-'}` : undefined}
                kind="payments"
                need={active.payment}
                candidates={roundCandidates(cheque)}
                chosen={rounds}
                onChosen={setRounds}
                chequeCents={chequeCents}
              />
            )}
            <ReasonField value={reason} onChange={setReason} />
          </>
        ) : null}
        {active && (
          <DialogFooter>
            <Button variant="outline" onClick={close} disabled={pending}>
              Cancelar
            </Button>
            <LoadingButton variant="destructive" loading={pending} disabled={!mayCancel(active, chequeCents, orders, rounds)} onClick={() => void send(active)}>
              {pending ? 'Cancelando...' : 'Cancelar cheque'}
            </LoadingButton>
          </DialogFooter>
        )}
      </div>
    </Modal>
  );
}

function selectionTitle(plan: SelectionPlan): string {
  if (plan.collection && plan.payment) return 'Desasignar del cobro y pago a proveedores';
  return plan.collection ? 'Seleccionar órdenes a desasignar' : 'Seleccionar pagos a desasignar';
}

function confirmQuestion(cheque: TreasuryCheque): string {
  const client = personName(cheque.rel_deposit?.rel_buyer ?? cheque.rel_order?.rel_buyer);
  const supplier = cheque.rel_disbursement?.rel_supplier?.name ?? 'el proveedor';
  const hasDeposit = Boolean(cheque.depositId || cheque.rel_deposit);
  const hasPayment = Boolean(cheque.disbursementId || cheque.rel_disbursement);
  const whose =
    hasDeposit && hasPayment
      ? ` recibido de ${client} y pagado a ${supplier}`
      : hasDeposit
        ? ` de ${client}`
        : hasPayment
          ? ` pagado a ${supplier}`
          : cheque.expenseId || cheque.rel_expense
            ? ` del gasto ${cheque.rel_expense?.type ?? ''}`.trimEnd()
            : cheque.orderId
              ? ` de la orden ${cheque.orderId}`
              : '';
  return `¿Estás seguro de que deseas cancelar el cheque número ${cheque.checkNumber} por ${formatMoney(parseApiAmount(cheque.amount))}${whose}? Esta acción no se puede deshacer.`;
}

function OriginChoice({ cheque, plan, pending, onProcess, onOnly, onCancel }: { cheque: TreasuryCheque; plan: Extract<ReturnType<typeof cancelPlan>, { step: 'origin-choice' }>; pending: boolean; onProcess: () => void; onOnly: () => void; onCancel: () => void }) {
  const [only, setOnly] = useState(false);
  const fromCollection = plan.source === 'depósito';
  const sourceId = fromCollection ? (cheque.depositId ?? cheque.rel_deposit?.id ?? '') : (cheque.orderId ?? cheque.rel_order?.id ?? '');
  const sourcePath = fromCollection ? `/cobros?depositId=${encodeURIComponent(sourceId)}` : `/ventas?orderId=${encodeURIComponent(sourceId)}`;
  return (
    <>
      <p>
        Este cheque número {cheque.checkNumber} por {formatMoney(parseApiAmount(cheque.amount))} fue recibido de {fromCollection ? 'un cobro (cobranza)' : 'una orden'} pero se utilizó para un {plan.action}.
      </p>
      <p className="font-medium">Tienes dos opciones:</p>
      <label className="flex items-start gap-2 rounded-md border border-slate-200 p-3 dark:border-slate-800">
        <input type="radio" name="cheque-origin" checked={only} onChange={() => setOnly(true)} className="mt-1" />
        <span>
          <span className="block font-medium">Solo cancelar el {plan.action}</span>
          <span className="text-slate-500">
            Se cancelará únicamente el cheque del {plan.action}. El {plan.source} original no se verá afectado.
          </span>
        </span>
      </label>
      <label className="flex items-start gap-2 rounded-md border border-slate-200 p-3 dark:border-slate-800">
        <input type="radio" name="cheque-origin" checked={false} onChange={onProcess} className="mt-1" />
        <span>
          <span className="block font-medium">
            Cancelar {plan.action} y procesar {plan.source}
          </span>
          <span className="text-slate-500">
            Se cancelará el cheque del {plan.action} Y se evaluará si el {plan.source} original tiene asignaciones que necesiten ser desasignadas{fromCollection ? ' (si los otros métodos de pago no alcanzan a cubrirlas)' : ''}.
          </span>
        </span>
      </label>
      <Alert variant="info">
        <AlertTitle>Información del {plan.source}:</AlertTitle>
        <AlertDescription>
          Este cheque proviene del {plan.source}{' '}
          <Link to={sourcePath} className="text-sky-700 hover:underline">
            {sourceId}
          </Link>
          {fromCollection && ` del cliente ${personName(cheque.rel_deposit?.rel_buyer)}`}
        </AlertDescription>
      </Alert>
      <DialogFooter>
        <Button variant="outline" onClick={onCancel} disabled={pending}>
          Cancelar
        </Button>
        <LoadingButton loading={pending} disabled={!only} onClick={onOnly}>
          Continuar
        </LoadingButton>
      </DialogFooter>
    </>
  );
}

function Notices({ notices, plan }: { notices: ConfirmNotice[]; plan: ConfirmPlan }) {
  const assigned = (side: 'collection' | 'payment') => {
    const need = plan[side];
    return money(need?.kind === 'complete' ? need.assignedCents : 0);
  };
  const plain: Partial<Record<ConfirmNotice, string>> = {
    'collection-no-rounds': 'Este cobro no tiene asignaciones, se puede cancelar directamente.',
    'payment-no-rounds': 'Este pago a proveedores no tiene asignaciones de pagos, se puede cancelar directamente.',
    covered: 'Los otros métodos de pago cubren todas las asignaciones, se puede cancelar directamente.',
    expense: 'Este cheque de gasto se puede cancelar directamente sin afectar otras asignaciones.',
    order: 'Este cheque de orden se puede cancelar directamente sin afectar otras asignaciones.',
  };
  return (
    <>
      {notices.map((notice) =>
        notice === 'collection-complete' ? (
          <CompleteNotice
            key={notice}
            title="Atención: Desasignación completa del cobro"
            lines={[
              'Este cheque es el ÚNICO método de pago en este cobro.',
              `Al cancelarlo, TODO el cobro será desasignado completamente de las órdenes/deudas asociadas, generando una deuda total de ${assigned('collection')} para el cliente.`,
            ]}
            consequences={['El cobro completo será desasignado y cancelado automáticamente', 'Las órdenes volverán a tener saldo pendiente total', `Se generará una deuda del cliente por ${assigned('collection')}`, 'El cliente deberá realizar un nuevo pago']}
          />
        ) : notice === 'payment-complete' ? (
          <CompleteNotice
            key={notice}
            title="⚠️ Atención: Desasignación completa del pago a proveedores"
            lines={[
              'Este cheque es el ÚNICO método de pago en este pago a proveedores.',
              `Al cancelarlo, TODO el pago a proveedores será desasignado completamente de las compras asociadas, generando una deuda total de ${assigned('payment')} pendiente al proveedor.`,
            ]}
            consequences={['El pago a proveedores completo será desasignado automáticamente', 'Las compras volverán a tener saldo pendiente total', `Se generará una deuda al proveedor por ${assigned('payment')}`, 'Se deberá realizar un nuevo pago al proveedor']}
          />
        ) : (
          <Alert key={notice} variant="info">
            <AlertDescription>{plain[notice]}</AlertDescription>
          </Alert>
        ),
      )}
    </>
  );
}

function CompleteNotice({ title, lines, consequences }: { title: string; lines: string[]; consequences: string[] }) {
  return (
    <Alert variant="warning" data-testid="complete-notice">
      <AlertTitle>{title}</AlertTitle>
      <AlertDescription>
        {lines.map((line) => (
          <p key={line}>{line}</p>
        ))}
        <p className="mt-2 font-medium">Consecuencias:</p>
        <ul className="list-disc pl-5">
          {consequences.map((line) => (
            <li key={line}>{line}</li>
          ))}
        </ul>
      </AlertDescription>
    </Alert>
  );
}

function SelectionIntro({ plan }: { plan: SelectionPlan }) {
  if (plan.collection && plan.payment) {
    return (
      <div className="grid gap-1">
        <p>Este cheque necesita ser desasignado tanto del cobro como del pago a proveedores, ya que los otros métodos de pago no alcanzan a cubrir todas las asignaciones en ambos casos. Completa ambas secciones para poder cancelar el cheque.</p>
        <p className="font-medium">Este cheque necesita ser desasignado de ambos:</p>
        <p>• Cobro: Déficit de {money(plan.collection.deficitCents)}</p>
        <p>• Pago a proveedores: Déficit de {money(plan.payment.deficitCents)}</p>
      </div>
    );
  }
  const need = plan.collection ?? plan.payment;
  if (!need) return null;
  const [targets, payment] = plan.collection ? ['órdenes', 'cobro'] : ['pagos', 'pago a proveedores'];
  return (
    <p>
      Para cancelar este cheque, debes seleccionar de qué {targets} se desasignará {money(need.deficitCents)}, ya que los otros métodos de pago ({money(need.otherCents)}) no alcanzan a cubrir todas las asignaciones ({money(need.assignedCents)}) del {payment}.
    </p>
  );
}

function SideSelection({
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

function ReasonField({ value, onChange }: { value: string; onChange: (value: string) => void }) {
  return (
    <label className="grid gap-1">
      <span className="font-medium">Razón de cancelación (opcional)</span>
      <Textarea placeholder="Describa brevemente la razón por la cual cancela este cheque..." value={value} onChange={(event) => onChange(event.target.value)} />
      <span className="text-xs text-slate-500">Esta información será registrada en el historial de la cancelación</span>
    </label>
  );
}
