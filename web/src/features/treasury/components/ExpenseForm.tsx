// The expense form of "/caja/gastos/agregar" and "/caja/gastos/editar/:id":
// employee, shop, the shop's desk notices, amount, type, description, the
// payment lines with their cheques, and the proof. The caller sends it.

import { zodResolver } from '@hookform/resolvers/zod';
import { useEffect, useMemo, useState } from 'react';
import { useForm } from 'react-hook-form';
import { z } from 'zod';
import { expenseBlock, expenseDeskNotices, type ExpenseDraft } from '@/domain/treasury/expense-form';
import type { ChequeInfo, PaymentMethodEntry } from '@/domain/sales/order-state';
import { parseMoney, toCents } from '@/lib/format/money';
import { cashDeskPanelStore } from '@/lib/stores/cash-desk-panel';
import { useActiveWarehouses, shopAddressText } from '@/services/catalog/warehouses';
import { useEmployeeList } from '@/services/people/employees';
import { useCheckoutFees } from '@/services/pricing/pricing-reads';
import { useBanks } from '@/services/treasury/banks';
import { useExpenseTypes } from '@/services/treasury/expenses';
import { useOpenCashDesk } from '@/services/treasury/use-open-cash-desk';
import { Alert, AlertDescription, AlertTitle } from '@/ui/alert';
import { BulletList } from '@/ui/BulletList';
import { Button, LoadingButton } from '@/ui/button';
import { CurrencyInput, SelectField, Textarea } from '@/ui/fields';
import { FileViewerDialog } from '@/ui/FileViewerDialog';
import { ProofDropZone } from '@/ui/form-pieces/ProofDropZone';
import { TreasuryPaymentBlock } from '@/ui/payments/TreasuryPaymentBlock';

const employeeHint =
  'Aquí puedes seleccionar al usuario/empleado al cual se le aplica este gasto. Esto es útil en caso de querer registrar el pago de un salario, ya que en este caso debemos aplicarlo a un empleado en específico. Atención: NO es el usuario que está realizando el gasto. Sino a quién se le está aplicando.';

const schema = z.object({
  employeeId: z.string(),
  warehouseId: z.string().min(1, 'Debes elegir un local'),
  // Negative amounts cannot be typed; an amount of 0 is refused like an empty one.
  amount: z.string().refine((text) => text.trim() !== '', 'Debes ingresar un monto').refine((text) => text.trim() === '' || toCents(parseMoney(text)) > 0, 'El monto no puede ser cero'),
  typeId: z.string().min(1, 'Debes elegir un tipo de gasto'),
  description: z.string(),
});
export type ExpenseValues = z.infer<typeof schema>;

export type ExpenseFormStart = ExpenseValues & { lines: PaymentMethodEntry[]; cheques: ChequeInfo[] };

type Props = {
  mode: 'add' | 'edit';
  start: ExpenseFormStart;
  /** The edit page's current proof. */
  currentProof?: string | null;
  /** The edited expense's creation, to tell whether it belongs to an earlier desk. */
  createdAt?: string | null;
  sending: boolean;
  onSend: (draft: ExpenseDraft, file: File | null) => void;
  /** Told of what the form holds after every change (the add page keeps it as a draft). */
  onChange?: (work: ExpenseFormStart) => void;
};

export function ExpenseForm({ mode, start, currentProof, createdAt, sending, onSend, onChange }: Props) {
  const form = useForm<ExpenseValues>({ resolver: zodResolver(schema), defaultValues: start, mode: 'onChange' });
  const [lines, setLines] = useState<PaymentMethodEntry[]>(start.lines);
  const [cheques, setCheques] = useState<ChequeInfo[]>(start.cheques);
  const [file, setFile] = useState<File | null>(null);
  const shops = useActiveWarehouses();
  const employees = useEmployeeList();
  const types = useExpenseTypes();
  const methods = useCheckoutFees({ hasPagination: false });
  const banks = useBanks();
  const values = form.watch();
  const desk = useOpenCashDesk(values.warehouseId);
  const notices = expenseDeskNotices(desk.desk?.openedAt, desk.found);
  const typeList = types.data ?? [];
  const workText = JSON.stringify({ ...values, lines });
  useEffect(() => {
    onChange?.(JSON.parse(workText) as ExpenseFormStart);
  }, [workText, onChange]);
  const shopList = shops.data ?? [];

  // A single shop is taken at once.
  useEffect(() => {
    if (mode === 'add' && shopList.length === 1 && !form.getValues('warehouseId')) form.setValue('warehouseId', shopList[0].id, { shouldValidate: true });
  }, [mode, shopList, form]);
  // The add page starts from the first type; the edit page from its own, else the first.
  useEffect(() => {
    if (typeList.length > 0 && !form.getValues('typeId')) form.setValue('typeId', typeList[0].id, { shouldValidate: true });
  }, [typeList, form]);

  const employeeChoices = useMemo(() => (employees.data ?? []).filter((entry) => !entry.isReservable), [employees.data]);
  const chosenEmployee = employeeChoices.find((entry) => entry.id === values.employeeId);
  const chosenType = typeList.find((entry) => entry.id === values.typeId);
  const draft: ExpenseDraft = {
    warehouseId: values.warehouseId,
    employeeId: values.employeeId,
    employeeName: chosenEmployee ? `${chosenEmployee.name} ${chosenEmployee.lastName}` : '',
    typeId: values.typeId,
    type: chosenType?.type ?? '',
    description: values.description,
    amount: values.amount,
    lines,
    cheques,
  };
  const block = expenseBlock(draft, desk.found);
  const errors = Object.entries(form.formState.errors)
    .filter(([field]) => field !== 'typeId' || !values.typeId)
    .map(([, error]) => error?.message)
    .filter((message): message is string => Boolean(message));
  const amountEmpty = toCents(parseMoney(values.amount)) === 0;
  const fromEarlierDesk = mode === 'edit' && desk.desk?.openedAt && createdAt && Date.parse(createdAt) < Date.parse(desk.desk.openedAt);
  const singleShop = shopList.length === 1;

  return (
    <form
      className="grid gap-5"
      noValidate
      onSubmit={form.handleSubmit(() => {
        if (!block) onSend(draft, file);
      })}
    >
      <SelectField
        id="expense-employee"
        label="Usuario/Empleado"
        placeholder="Selecciona un empleado..."
        options={[{ value: '', label: 'Sin empleado' }, ...employeeChoices.map((entry) => ({ value: entry.id, label: `${entry.name} ${entry.lastName}` }))]}
        value={values.employeeId}
        onChange={(value) => form.setValue('employeeId', value)}
      />
      <p className="-mt-3 text-xs text-slate-500">{employeeHint}</p>
      <div className="grid gap-2">
        {mode === 'edit' ? (
          <p className="text-sm">
            <span className="font-medium">Local:</span> {shopList.find((shop) => shop.id === values.warehouseId)?.name ?? '-'}
          </p>
        ) : shops.isError ? (
          <Alert variant="destructive">
            <AlertTitle>Error al cargar locales</AlertTitle>
            <AlertDescription>Hubo un error al cargar los locales</AlertDescription>
          </Alert>
        ) : singleShop ? (
          <Alert variant="info">
            <AlertTitle>Solo hay un local disponible</AlertTitle>
            <AlertDescription>No hay más locales disponibles para seleccionar</AlertDescription>
          </Alert>
        ) : (
          <SelectField
            id="expense-shop"
            label="Local"
            required
            placeholder="Selecciona un local..."
            options={shopList.map((shop) => ({ value: shop.id, label: `${shop.name} · ${shopAddressText(shop.address) || 'Sin dirección'}` }))}
            value={values.warehouseId}
            onChange={(value) => form.setValue('warehouseId', value, { shouldValidate: true })}
          />
        )}
        <p className="text-xs text-slate-500">Aquí debes seleccionar el local desde donde se realiza el pago. Esto afectará la caja de ese local.</p>
        {values.warehouseId && <DeskNotices mode={mode} closed={notices.closed} texts={notices.texts} fromEarlierDesk={Boolean(fromEarlierDesk)} />}
      </div>
      <CurrencyInput
        id="expense-amount"
        name="amount"
        label="Monto del gasto"
        placeholder="Ingrese el monto del gasto..."
        required
        squared
        decimalsLimit={2}
        allowNegative={false}
        value={values.amount}
        onValueChange={(_, __, read) => {
          form.setValue('amount', read?.formatted ?? '', { shouldValidate: true });
          // A new amount empties the payment lines: they were spread over the old one.
          setLines([]);
          setCheques([]);
        }}
      />
      <SelectField
        id="expense-type"
        label="Tipo de gasto"
        required
        placeholder="Seleccione el tipo de gasto..."
        options={typeList.map((entry) => ({ value: entry.id, label: entry.type }))}
        value={values.typeId}
        onChange={(value) => form.setValue('typeId', value, { shouldValidate: true })}
      />
      <label className="grid gap-1 text-sm">
        <span className="font-medium">Descripción</span>
        <Textarea id="expense-description" placeholder="Agregar una descripción..." {...form.register('description')} />
      </label>
      <div className="grid gap-2">
        <h3 className="text-sm font-semibold">Método de pago</h3>
        <TreasuryPaymentBlock
          amount={amountEmpty ? '' : values.amount}
          methods={methods.items}
          methodsLoading={methods.query.isLoading}
          methodsError={methods.query.isError}
          methodsRead={methods.query.isError ? methods.query : undefined}
          lines={lines}
          cheques={cheques}
          onLinesChange={setLines}
          onChequesChange={setCheques}
          banks={{ items: banks.items, loading: banks.query.isLoading, error: banks.query.isError, read: banks.query }}
          chequeSources={{ thirdParty: true }}
          disabled={sending}
        />
      </div>
      <div className="grid gap-2">
        {mode === 'edit' && currentProof && (
          <div className="flex items-center gap-2 text-sm">
            <span className="font-medium">Comprobante actual:</span>
            <FileViewerDialog file={currentProof} label="Ver comprobante" title="Comprobante de pago" name="comprobante-de-gasto" />
          </div>
        )}
        <ProofDropZone title="Comprobante" hint="Aquí va el comprobante del gasto en PDF o imagen (opcional)" file={file} onChange={setFile} disabled={sending} />
        {mode === 'edit' && file && <p className="text-sm">Nuevo archivo: {file.name}</p>}
      </div>
      {errors.length > 0 && (
        <Alert variant="destructive" data-testid="expense-errors">
          <AlertDescription>
            <BulletList lines={errors} />
          </AlertDescription>
        </Alert>
      )}
      <div className="flex justify-end">
        <LoadingButton type="submit" loading={sending} disabled={Boolean(block) || errors.length > 0}>
          {mode === 'add' ? 'Agregar gasto' : 'Guardar cambios'}
        </LoadingButton>
      </div>
    </form>
  );
}

function DeskNotices({ mode, closed, texts, fromEarlierDesk }: { mode: 'add' | 'edit'; closed: boolean; texts: string[]; fromEarlierDesk: boolean }) {
  if (closed) {
    return mode === 'edit' ? (
      <Alert variant="destructive" data-testid="desk-notice">
        <AlertTitle>Caja cerrada</AlertTitle>
        <AlertDescription>No se puede editar el gasto porque la caja de este local está cerrada. Debe abrir la caja para poder editar gastos.</AlertDescription>
      </Alert>
    ) : (
      <Alert variant="warning" data-testid="desk-notice">
        <AlertDescription className="flex flex-wrap items-center justify-between gap-2">
          <span>La caja de este local está cerrada.</span>
          <Button type="button" size="sm" variant="outline" onClick={() => cashDeskPanelStore.getState().openPanel()}>
            Abrir caja
          </Button>
        </AlertDescription>
      </Alert>
    );
  }
  return (
    <>
      {texts.map((text) => (
        <Alert key={text} variant={mode === 'add' ? 'warning' : 'info'} data-testid="desk-notice">
          <AlertDescription>{text}</AlertDescription>
        </Alert>
      ))}
      {fromEarlierDesk && (
        <Alert variant="warning">
          <AlertTitle>Atención: Edición de gasto de caja cerrada</AlertTitle>
          <AlertDescription>Este gasto fue realizado en una caja que ya está cerrada. Los cambios que realice se verán reflejados en la caja abierta actual, no en la caja original donde se creó el gasto.</AlertDescription>
        </Alert>
      )}
    </>
  );
}
