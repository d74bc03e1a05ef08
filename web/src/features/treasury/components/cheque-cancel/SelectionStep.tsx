// A cheque whose other payment methods do not cover its allocations: choose
// the orders and/or payment rounds it is taken from, and the reason.

import { orderCandidates, roundCandidates, type Chosen, type SelectionPlan } from '@/domain/treasury/cheque-cancel';
import type { TreasuryCheque } from '@/services/treasury/cheque-register';
import { money, personName } from '../../logic/cheque-cancel-texts';
import { ReasonField } from './ReasonField';
import { SideSelection } from './SideSelection';

type Props = {
  cheque: TreasuryCheque;
  plan: SelectionPlan;
  chequeCents: number;
  orders: Chosen;
  onOrders: (chosen: Chosen) => void;
  rounds: Chosen;
  onRounds: (chosen: Chosen) => void;
  reason: string;
  onReason: (reason: string) => void;
};

export function SelectionStep({ cheque, plan, chequeCents, orders, onOrders, rounds, onRounds, reason, onReason }: Props) {
  // With both sides to release, each sits under its own heading.
  const both = Boolean(plan.collection && plan.payment);
  const sides = [
    { kind: 'orders' as const, need: plan.collection, heading: `Desasignar del Cobro - Cliente: ${personName(cheque.rel_deposit?.rel_buyer)}`, candidates: orderCandidates(cheque), chosen: orders, onChosen: onOrders },
    { kind: 'payments' as const, need: plan.payment, heading: `Desasignar del Pago a Proveedores - Proveedor: ${cheque.rel_disbursement?.rel_supplier?.name ?? '-'}`, candidates: roundCandidates(cheque), chosen: rounds, onChosen: onRounds },
  ];
  return (
    <>
      <SelectionIntro plan={plan} />
      {sides.map(
        (side) =>
          side.need && <SideSelection key={side.kind} heading={both ? side.heading : undefined} kind={side.kind} need={side.need} candidates={side.candidates} chosen={side.chosen} onChosen={side.onChosen} chequeCents={chequeCents} />,
      )}
      <ReasonField value={reason} onChange={onReason} />
    </>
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
