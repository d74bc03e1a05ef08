// The cheques received with the cheque payment line and the "Agregar
// cheque" dialog. A cheque may cover what is left of the cheque line's
// total; a larger typed amount is replaced by that cap.

import { Trash2 } from 'lucide-react';
import { useState } from 'react';
import { cappedChequeAmount, chequeCap, completeCheque, removeCheque, type ChequeDraft } from '@/domain/sales/cheques';
import type { ChequeInfo, PaymentMethodEntry } from '@/domain/sales/order-state';
import { lineTotal } from '@/domain/sales/payment-lines';
import { formatDate } from '@/lib/format/dates';
import { formatAmount, formatMoney, sumMoney } from '@/lib/format/money';
import { MessageAlert } from '../alert';
import { Badge } from '../badge';
import { Button } from '../button';
import { DialogFooter, Modal } from '../dialogs';
import { CurrencyInput, SelectField } from '../fields';
import { dayBoundary, DateField } from '../form-pieces/DateField';
import { Input } from '../input';

export type BankChoice = { items: readonly { id: string; name: string }[]; loading?: boolean; error?: boolean };

const chequeTypes = [
  { value: 'paper-check', label: 'Cheque papel' },
  { value: 'e-check', label: 'Cheque electrónico' },
];

const banksFailure = 'Hubo un error al traer los bancos. Por favor, intente nuevamente.';

function AddChequeDialog({
  open,
  onOpenChange,
  chequeLine,
  cheques,
  banks,
  onAdd,
}: {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  chequeLine: PaymentMethodEntry;
  cheques: readonly ChequeInfo[];
  banks?: BankChoice;
  onAdd: (cheque: ChequeInfo) => void;
}) {
  const [draft, setDraft] = useState<ChequeDraft & { day?: string }>({ checkType: 'paper-check' });
  const cap = chequeCap(chequeLine, cheques);
  const added = sumMoney(cheques.map((cheque) => cheque.amount));
  const outcome = completeCheque({ ...draft, dueDate: dayBoundary(draft.day, 'start') ?? '' }, cap);
  const change = (fields: Partial<typeof draft>) => setDraft((current) => ({ ...current, ...fields }));

  return (
    <Modal open={open} onOpenChange={onOpenChange} title="Agregar cheque">
      <div className="grid w-[480px] max-w-full gap-3 text-sm">
        <p>El monto del cobro en cheque es de: {formatMoney(lineTotal(chequeLine))}.</p>
        {cheques.length > 0 && <p>El monto agregado en cheques es de: {formatMoney(added)}.</p>}
        <p>Puedes agregar un cheque con un monto máximo de: {formatMoney(cap)}.</p>
        <Input id="cheque-number" squared label="Número de cheque" value={draft.checkNumber ?? ''} onChange={(event) => change({ checkNumber: event.target.value })} />
        <SelectField id="cheque-type" label="Tipo de cheque" options={chequeTypes} value={draft.checkType} onChange={(value) => change({ checkType: value as ChequeInfo['checkType'] })} />
        <div onBlur={() => draft.amount !== undefined && draft.amount !== '' && change({ amount: formatAmount(cappedChequeAmount(draft.amount, cap)) })}>
          <CurrencyInput
            id="cheque-amount"
            squared
            label="Monto del cheque"
            value={draft.amount === undefined ? '' : String(draft.amount)}
            onValueChange={(text) => change({ amount: text })}
          />
        </div>
        {banks?.error ? (
          <MessageAlert message={banksFailure} />
        ) : (
          <SelectField
            id="cheque-bank"
            label="Banco"
            placeholder={banks?.loading ? 'Bancos' : 'Selecciona un banco...'}
            options={(banks?.items ?? []).map((bank) => ({ value: bank.id, label: bank.name }))}
            value={draft.bankMdId ?? ''}
            onChange={(value) => change({ bankMdId: value, bank: banks?.items.find((bank) => bank.id === value)?.name ?? '' })}
          />
        )}
        <DateField label="Fecha de vencimiento" placeholder="Fecha de vencimiento" value={draft.day ?? ''} onChange={(day) => change({ day })} />
        {'error' in outcome && <p className="text-xs text-slate-500">{outcome.error}</p>}
        <DialogFooter>
          <Button variant="outline" onClick={() => onOpenChange(false)}>
            Cancelar
          </Button>
          <Button
            disabled={!('cheque' in outcome)}
            onClick={() => {
              if (!('cheque' in outcome)) return;
              onAdd(outcome.cheque);
              setDraft({ checkType: 'paper-check' });
              onOpenChange(false);
            }}
          >
            Agregar cheque
          </Button>
        </DialogFooter>
      </div>
    </Modal>
  );
}

export function ChequeList({
  chequeLine,
  cheques,
  banks,
  disabled,
  onChange,
}: {
  chequeLine: PaymentMethodEntry;
  cheques: readonly ChequeInfo[];
  banks?: BankChoice;
  disabled?: boolean;
  onChange: (cheques: ChequeInfo[]) => void;
}) {
  const [open, setOpen] = useState(false);
  return (
    <div className="grid gap-2 rounded-lg border border-slate-200 p-3 text-sm dark:border-slate-700" data-testid="cheque-list">
      <div className="flex items-center justify-between">
        <strong>Cheques agregados:</strong>
        <Button size="sm" variant="outline" disabled={disabled} onClick={() => setOpen(true)}>
          Agregar cheque
        </Button>
      </div>
      {cheques.length === 0 ? (
        <p className="text-slate-500">No se han agregado cheques...</p>
      ) : (
        <ul className="grid gap-2">
          {cheques.map((cheque, index) => (
            <li key={`${index}-${cheque.checkNumber}`} className="flex items-start justify-between gap-2 rounded-md bg-slate-50 p-2 dark:bg-slate-800">
              <div className="grid gap-0.5">
                {cheque.checkType === 'e-check' && <Badge variant="info">Cheque electrónico</Badge>}
                <span>Número de cheque: {cheque.checkNumber}</span>
                <span>Banco: {cheque.bank}</span>
                <span>Fecha de vencimento: {formatDate(cheque.dueDate, 'dd/MM/yyyy', false)}</span>
                <span>Monto: {formatMoney(cheque.amount)}</span>
              </div>
              <Button variant="ghost" size="icon" aria-label={`Eliminar cheque ${cheque.checkNumber}`} disabled={disabled} onClick={() => onChange(removeCheque(cheques, index))}>
                <Trash2 className="h-4 w-4" />
              </Button>
            </li>
          ))}
        </ul>
      )}
      <AddChequeDialog open={open} onOpenChange={setOpen} chequeLine={chequeLine} cheques={cheques} banks={banks} onAdd={(cheque) => onChange([...cheques, cheque])} />
    </div>
  );
}
