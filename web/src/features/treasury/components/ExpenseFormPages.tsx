// "/caja/gastos/agregar" and "/caja/gastos/editar/:id": the expense form, its
// sending (the proof uploaded first) and the outcome panels.

import { useMutation, useQueryClient } from '@tanstack/react-query';
import { useState, type ReactNode } from 'react';
import { Link, useNavigate, useParams } from 'react-router';
import { editedExpenseBody, newExpenseBody, type ExpenseDraft } from '@/domain/treasury/expense-form';
import type { ChequeInfo, PaymentMethodEntry } from '@/domain/sales/order-state';
import { isChequeLine } from '@/domain/sales/payment-lines';
import { errorCodeOf } from '@/lib/errors/error-text';
import { getErrorMessage } from '@/lib/errors/error-messages';
import { formatAmount, parseApiAmount } from '@/lib/format/money';
import { tidyPunctuation } from '@/lib/format/text';
import { useKeptDraft } from '@/lib/hooks/use-kept-draft';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { queryKeys } from '@/lib/query-keys';
import { createExpense, editExpense, useExpenseById, type Expense } from '@/services/treasury/expenses';
import { useFileUpload } from '@/services/treasury/file-upload';
import { Alert, AlertDescription, MessageAlert } from '@/ui/alert';
import { Button } from '@/ui/button';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { SpinnerBox } from '@/ui/feedback';
import { KeptDraftNotice } from '@/ui/KeptDraftNotice';
import { ExpenseForm, type ExpenseFormStart } from './ExpenseForm';
import { destinations } from '@/lib/destinations';
import { failureLine } from '@/lib/errors/failure-sentence';

const expensesCrumbs = [
  { name: 'Home', path: '/' },
  { name: 'Tesorería', path: destinations.caja.href() },
  { name: 'Gastos', path: destinations.cajaGastos.href() },
];

const emptyStart: ExpenseFormStart = { employeeId: '', warehouseId: '', amount: '', typeId: '', description: '', lines: [], cheques: [] };

/** Typed work, not what the form chose by itself (the single shop, the first type). */
const holdsExpenseWork = (work: ExpenseFormStart) => work.amount.trim() !== '' || work.description.trim() !== '' || work.employeeId !== '' || work.lines.length > 0;

/** Upload the proof, then send; afterwards the expenses, the desks and the cheques are read again. */
function useSendExpense(send: (draft: ExpenseDraft, proofPath: string | null) => Promise<unknown>) {
  const queryClient = useQueryClient();
  const { upload } = useFileUpload();
  const mutation = useMutation({
    mutationFn: async ({ draft, file }: { draft: ExpenseDraft; file: File | null }) => send(draft, file ? await upload(file) : null),
    onSettled: async () => {
      for (const key of [queryKeys.expenses, queryKeys.cashDesk, queryKeys.checks]) await queryClient.invalidateQueries({ queryKey: [key] });
    },
  });
  const run = useSingleFlight((draft: ExpenseDraft, file: File | null) => mutation.mutateAsync({ draft, file }));
  return { mutation, run };
}

const failureText = (error: unknown) => getErrorMessage(errorCodeOf(error));

/** The refusal above the form, which keeps what was typed. */
function FailureNotice({ text, onRetry }: { text: string; onRetry: () => void }) {
  return (
    <Alert variant="destructive" className="mb-4" data-testid="expense-failure">
      <AlertDescription className="flex flex-wrap items-center justify-between gap-2">
        <span>{tidyPunctuation(text)}</span>
        <Button size="sm" variant="outline" onClick={onRetry}>
          Volver a intentar
        </Button>
      </AlertDescription>
    </Alert>
  );
}

function Outcome({ text, children }: { text: string; children: ReactNode }) {
  return (
    <div className="grid max-w-xl gap-4 rounded-lg border border-slate-200 bg-white p-6 dark:border-slate-800 dark:bg-slate-950">
      <p className="text-base font-medium">{text}</p>
      <div className="flex flex-wrap gap-2">{children}</div>
    </div>
  );
}

export function AddExpensePage() {
  const [formKey, setFormKey] = useState(0);
  const { mutation, run } = useSendExpense((draft, proofPath) => createExpense(newExpenseBody(draft, proofPath)));
  const [start, setStart] = useState(emptyStart);
  const [work, setWork] = useState(emptyStart);
  // Kept on this machine for this user and business until sent, so a sign-out loses none of it.
  const kept = useKeptDraft('expense', work, holdsExpenseWork(work) && !mutation.isSuccess);
  return (
    <div className="mx-auto w-full max-w-3xl p-6">
      <Breadcrumbs items={[...expensesCrumbs, { name: 'Agregar gasto', path: destinations.cajaGastosAgregar.href() }]} />
      <PageHeader title="Agregar gasto" />
      {mutation.isSuccess ? (
        <Outcome text="El gasto se agregó correctamente.">
          <Link to={destinations.cajaGastos.href()} className="rounded-md bg-slate-900 px-4 py-2 text-sm font-medium text-white dark:bg-slate-100 dark:text-slate-900">
            Volver a gastos
          </Link>
          <Button
            variant="outline"
            onClick={() => {
              mutation.reset();
              setStart(emptyStart);
              setWork(emptyStart);
              setFormKey(formKey + 1);
            }}
          >
            Crear otro gasto
          </Button>
        </Outcome>
      ) : (
        <>
          {mutation.isError && <FailureNotice text={failureLine(`Hubo un error al agregar el gasto`, failureText(mutation.error))} onRetry={() => mutation.reset()} />}
          {kept.offered && (
            <div className="mb-4">
              <KeptDraftNotice
                what="un gasto"
                onTake={() => {
                  const taken = kept.take();
                  if (!taken) return;
                  setStart({ ...emptyStart, ...taken });
                  setFormKey(formKey + 1);
                }}
                onDiscard={kept.discard}
              />
            </div>
          )}
          <ExpenseForm key={formKey} mode="add" start={start} sending={mutation.isPending} onSend={(draft, file) => void run(draft, file)} onChange={setWork} />
        </>
      )}
    </div>
  );
}

/** The form starts from the expense as it stands: its lines and the cheques it was paid with, which it keeps unless removed. */
function startOf(expense: Expense): ExpenseFormStart {
  const stored = expense.paymentMethods ?? [];
  const lines = stored.map((line) => ({ ...line, amount: parseApiAmount(line.amount), totalAmount: parseApiAmount(line.totalAmount), checkInfo: [] }) as unknown as PaymentMethodEntry);
  const cheques = stored.filter(isChequeLine).flatMap((line) => (line.checkInfo ?? []).map((cheque): ChequeInfo => ({ ...cheque, amount: parseApiAmount(cheque.amount), checkId: cheque.checkId ?? null })));
  return {
    employeeId: expense.employeeId ?? '',
    warehouseId: expense.warehouseId,
    amount: formatAmount(parseApiAmount(expense.amount)),
    typeId: expense.typeId ?? expense.mdId ?? '',
    description: expense.description ?? '',
    lines,
    cheques,
  };
}

export function EditExpensePage() {
  const { id = '' } = useParams();
  const navigate = useNavigate();
  const read = useExpenseById(id);
  const expense = read.expense;
  const { mutation, run } = useSendExpense((draft, proofPath) => editExpense(id, editedExpenseBody(draft, proofPath, expense?.proofOfPurchase ?? null)));
  return (
    <div className="mx-auto w-full max-w-3xl p-6">
      <Breadcrumbs items={[...expensesCrumbs, { name: 'Editar gasto', path: destinations.cajaGastosEditar.href({ id }) }]} />
      <PageHeader title="Editar gasto" />
      {read.isPending ? (
        <SpinnerBox />
      ) : read.isError || !expense ? (
        <div className="grid gap-3">
          <MessageAlert message="No se pudo cargar el gasto. Por favor, verifique que el ID sea correcto." />
          <Button variant="outline" className="justify-self-start" onClick={() => navigate(destinations.cajaGastos.href())}>
            Volver a gastos
          </Button>
        </div>
      ) : mutation.isSuccess ? (
        <Outcome text="El gasto se editó correctamente.">
          <Link to={destinations.cajaGastos.href()} className="rounded-md bg-slate-900 px-4 py-2 text-sm font-medium text-white dark:bg-slate-100 dark:text-slate-900">
            Volver a gastos
          </Link>
        </Outcome>
      ) : (
        <>
          {mutation.isError && <FailureNotice text={failureLine(`Hubo un error al editar el gasto`, failureText(mutation.error))} onRetry={() => mutation.reset()} />}
          <ExpenseForm mode="edit" start={startOf(expense)} currentProof={expense.proofOfPurchase} createdAt={expense.createdAt} sending={mutation.isPending} onSend={(draft, file) => void run(draft, file)} />
        </>
      )}
    </div>
  );
}
