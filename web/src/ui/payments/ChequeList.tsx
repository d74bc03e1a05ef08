// The cheques of the cheque payment line and the "Agregar cheque" dialog. A
// new cheque may cover what is left of the cheque line's total; a larger
// typed amount is replaced by that cap. A supplier payment may also hand over
// received cheques still in possession (`sources.thirdParty`).

import { Trash2 } from 'lucide-react';
import { memo, useState } from 'react';
import { cappedChequeAmount, chequeCap, completeCheque, removeCheque, type ChequeDraft } from '@/domain/sales/cheques';
import type { ChequeInfo, PaymentMethodEntry } from '@/domain/sales/order-state';
import { lineTotal } from '@/domain/sales/payment-lines';
import { formatDay } from '@/lib/format/dates';
import { formatAmount, formatMoney, parseApiAmount, sumMoney } from '@/lib/format/money';
import { useReceivedCheques, type ReceivedCheque } from '@/services/treasury/received-cheques';
import { MessageAlert, PickerReadFailure, type RetryableRead } from '../alert';
import { Badge } from '../badge';
import { Button } from '../button';
import { DialogFooter, Modal } from '../dialogs';
import { SpinnerBox } from '../feedback';
import { Checkbox, CurrencyInput, SelectField } from '../fields';
import { dayBoundary, DateField } from '../form-pieces/DateField';
import { Input } from '../input';
import { ListPager } from '../ListPager';
import { Tabs, TabsContent, TabsList, TabsTrigger } from '../tabs';

export type BankChoice = {
  items: readonly { id: string; name: string }[];
  loading?: boolean;
  error?: boolean;
  /** The banks' read, for its "Reintentar" when it failed. */
  read?: RetryableRead;
};

const chequeTypes = [
  { value: 'paper-check', label: 'Cheque papel' },
  { value: 'e-check', label: 'Cheque electrónico' },
];

const banksFailure = 'Hubo un error al traer los bancos. Por favor, intente nuevamente.';

/** The new-cheque form: the cap is what the cheque line's total leaves after the cheques already added. */
function NewChequeForm({
  chequeLine,
  cheques,
  banks,
  onAdd,
  onCancel,
}: {
  chequeLine: PaymentMethodEntry;
  cheques: readonly ChequeInfo[];
  banks?: BankChoice;
  onAdd: (cheque: ChequeInfo) => void;
  onCancel: () => void;
}) {
  const [draft, setDraft] = useState<ChequeDraft & { day?: string }>({ checkType: 'paper-check' });
  const cap = chequeCap(chequeLine, cheques);
  const added = sumMoney(cheques.map((cheque) => cheque.amount));
  const outcome = completeCheque({ ...draft, dueDate: dayBoundary(draft.day, 'start') ?? '' }, cap);
  const change = (fields: Partial<typeof draft>) => setDraft((current) => ({ ...current, ...fields }));

  return (
    <div className="grid gap-3 text-sm">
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
        banks.read ? <PickerReadFailure read={banks.read} sentence={banksFailure} /> : <MessageAlert message={banksFailure} />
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
        <Button variant="outline" onClick={onCancel}>
          Cancelar
        </Button>
        <Button
          disabled={!('cheque' in outcome)}
          onClick={() => {
            if (!('cheque' in outcome)) return;
            onAdd(outcome.cheque);
            setDraft({ checkType: 'paper-check' });
          }}
        >
          Agregar cheque
        </Button>
      </DialogFooter>
    </div>
  );
}

/** The received cheques in possession, ticked to be handed over with this payment. */
function ThirdPartyCheques({ cheques, onAdd, onCancel }: { cheques: readonly ChequeInfo[]; onAdd: (chosen: ChequeInfo[]) => void; onCancel: () => void }) {
  const list = useReceivedCheques();
  const alreadyAdded = new Set(cheques.map((cheque) => cheque.checkId).filter(Boolean));
  const [ticked, setTicked] = useState<ChequeInfo[]>([]);
  const toggle = (cheque: ChequeInfo, on: boolean) => setTicked((current) => (on ? [...current, cheque] : current.filter((entry) => entry.checkId !== cheque.checkId)));
  const rows = list.items.filter((row) => !alreadyAdded.has(row.id)).map(receivedChequeInfo);
  return (
    <div className="grid gap-3 text-sm">
      <p className="font-medium">Elige un cheque:</p>
      {list.query.isError ? (
        <MessageAlert message="Hubo un error al traer los cheques. Por favor, intente nuevamente." />
      ) : list.query.isLoading ? (
        <SpinnerBox />
      ) : rows.length === 0 ? (
        <p className="text-slate-500">No hay cheques de terceros en posesión.</p>
      ) : (
        <table className="w-full text-left">
          <thead className="text-xs uppercase text-slate-500">
            <tr>
              <th className="w-8 py-1" />
              <th className="py-1">Número de cheque</th>
              <th className="py-1">Banco</th>
              <th className="py-1">Monto</th>
              <th className="py-1">Fecha de vencimiento</th>
            </tr>
          </thead>
          <tbody>
            {rows.map((cheque) => (
              <tr key={cheque.checkId} className="border-t border-slate-100 dark:border-slate-800">
                <td className="py-1.5">
                  <Checkbox aria-label={`Cheque ${cheque.checkNumber}`} checked={ticked.some((entry) => entry.checkId === cheque.checkId)} onCheckedChange={(on) => toggle(cheque, on === true)} />
                </td>
                <td className="py-1.5">{cheque.checkNumber}</td>
                <td className="py-1.5">{cheque.bank}</td>
                <td className="py-1.5">{formatMoney(cheque.amount)}</td>
                <td className="py-1.5">{formatDay(cheque.dueDate)}</td>
              </tr>
            ))}
          </tbody>
        </table>
      )}
      <ListPager pagination={list} />
      <p>El monto total de los cheques agregados es de: {formatMoney(sumMoney(ticked.map((cheque) => cheque.amount)))}.</p>
      <DialogFooter>
        <Button variant="outline" onClick={onCancel}>
          Cancelar
        </Button>
        <Button
          disabled={ticked.length === 0}
          onClick={() => {
            onAdd(ticked);
            setTicked([]);
          }}
        >
          {ticked.length > 1 ? 'Agregar cheques' : 'Agregar cheque'}
        </Button>
      </DialogFooter>
    </div>
  );
}

/** A received cheque record as a cheque of the payment: its id and its bank's name. */
export function receivedChequeInfo(row: ReceivedCheque): ChequeInfo {
  return { checkNumber: row.checkNumber, checkType: row.checkType, amount: parseApiAmount(row.amount), bankMdId: row.bankMdId, bank: row.rel_bank?.name ?? '', dueDate: row.dueDate, checkId: row.id };
}

export type ChequeSources = {
  /** Offer the received cheques in possession beside a new cheque ("Cheque propio" / "Cheque de terceros"). */
  thirdParty?: boolean;
  /** A heading over the new-cheque form when it stands alone. */
  formHeading?: string;
};

function AddChequeDialog({
  open,
  onOpenChange,
  chequeLine,
  cheques,
  banks,
  sources,
  onAdd,
}: {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  chequeLine: PaymentMethodEntry;
  cheques: readonly ChequeInfo[];
  banks?: BankChoice;
  sources?: ChequeSources;
  onAdd: (added: ChequeInfo[]) => void;
}) {
  const close = () => onOpenChange(false);
  const add = (added: ChequeInfo[]) => {
    onAdd(added);
    close();
  };
  const form = <NewChequeForm chequeLine={chequeLine} cheques={cheques} banks={banks} onAdd={(cheque) => add([cheque])} onCancel={close} />;
  return (
    <Modal open={open} onOpenChange={onOpenChange} title="Agregar cheque">
      <div className="w-[520px] max-w-full">
        {sources?.thirdParty ? (
          // "Cheque propio" is the tab every opening starts on.
          <Tabs defaultValue="own">
            <TabsList>
              <TabsTrigger value="own">Cheque propio</TabsTrigger>
              <TabsTrigger value="third-party">Cheque de terceros</TabsTrigger>
            </TabsList>
            <TabsContent value="own">{form}</TabsContent>
            <TabsContent value="third-party">
              <ThirdPartyCheques cheques={cheques} onAdd={add} onCancel={close} />
            </TabsContent>
          </Tabs>
        ) : (
          <div className="grid gap-3">
            {sources?.formHeading && <h3 className="text-sm font-semibold">{sources.formHeading}</h3>}
            {form}
          </div>
        )}
      </div>
    </Modal>
  );
}

/** Kept (memo): a key in the payment's amount does not render the cheques again. */
export const ChequeList = memo(function ChequeList({
  chequeLine,
  cheques,
  banks,
  disabled,
  onChange,
  sources,
}: {
  chequeLine: PaymentMethodEntry;
  cheques: readonly ChequeInfo[];
  banks?: BankChoice;
  disabled?: boolean;
  onChange: (cheques: ChequeInfo[]) => void;
  sources?: ChequeSources;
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
                <span>Fecha de vencimento: {formatDay(cheque.dueDate)}</span>
                <span>Monto: {formatMoney(cheque.amount)}</span>
              </div>
              <Button variant="ghost" size="icon" aria-label={`Eliminar cheque ${cheque.checkNumber}`} disabled={disabled} onClick={() => onChange(removeCheque(cheques, index))}>
                <Trash2 className="h-4 w-4" />
              </Button>
            </li>
          ))}
        </ul>
      )}
      {/* A fresh dialog on every opening, on its first tab. */}
      {open && <AddChequeDialog open onOpenChange={setOpen} chequeLine={chequeLine} cheques={cheques} banks={banks} sources={sources} onAdd={(added) => onChange([...cheques, ...added])} />}
    </div>
  );
});
