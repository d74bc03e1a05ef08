// A received cheque given on to an expense or a supplier payment: cancel only
// that use, or also process the collection or order it came from.

import { useState } from 'react';
import { Link } from 'react-router';
import type { cancelPlan } from '@/domain/treasury/cheque-cancel';
import { formatMoney, parseApiAmount } from '@/lib/format/money';
import type { TreasuryCheque } from '@/services/treasury/cheque-register';
import { Alert, AlertDescription, AlertTitle } from '@/ui/alert';
import { Button, LoadingButton } from '@/ui/button';
import { DialogFooter } from '@/ui/dialogs';
import { personName } from '../../logic/cheque-cancel-texts';
import { destinations } from '@/lib/destinations';

export type OriginChoicePlan = Extract<ReturnType<typeof cancelPlan>, { step: 'origin-choice' }>;

export function OriginChoiceStep({ cheque, plan, pending, onProcess, onOnly, onCancel }: { cheque: TreasuryCheque; plan: OriginChoicePlan; pending: boolean; onProcess: () => void; onOnly: () => void; onCancel: () => void }) {
  const [only, setOnly] = useState(false);
  const fromCollection = plan.source === 'depósito';
  const sourceId = fromCollection ? (cheque.depositId ?? cheque.rel_deposit?.id ?? '') : (cheque.orderId ?? cheque.rel_order?.id ?? '');
  const sourcePath = fromCollection ? `${destinations.cobros.href()}?depositId=${encodeURIComponent(sourceId)}` : `${destinations.ventas.href()}?orderId=${encodeURIComponent(sourceId)}`;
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
