// "/compras/pagos/agregar" and "/cobros/agregar": a supplier payment or a
// collection with its counterpart and shop, amount, date, observations,
// payment lines with cheques and an optional proof. The form lives in this
// page, so a failed registration keeps everything typed for another try.

import { zodResolver } from '@hookform/resolvers/zod';
import { useQueryClient } from '@tanstack/react-query';
import { useEffect, useMemo, useState } from 'react';
import { Controller, useForm, useFormState, useWatch, type Control, type FieldPath, type PathValue } from 'react-hook-form';
import { useNavigate } from 'react-router';
import type { ChequeInfo, PaymentMethodEntry } from '@/domain/sales/order-state';
import { collectionBody, supplierPaymentBody } from '@/domain/treasury/payment-body';
import { getErrorMessage } from '@/lib/errors/error-messages';
import { errorCodeOf } from '@/lib/errors/error-text';
import { parseMoney, toCents } from '@/lib/format/money';
import { useStableCallback } from '@/lib/hooks/use-stable-callback';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { queryKeys } from '@/lib/query-keys';
import { cashDeskPanelStore } from '@/lib/stores/cash-desk-panel';
import { buyerTypeOf, fullName } from '@/services/people/buyer';
import { useCheckoutFees } from '@/services/pricing/pricing-reads';
import { useUser } from '@/services/session/auth-store';
import { useBanks } from '@/services/treasury/banks';
import { treasuryDeskNotice } from '@/services/treasury/desk-notices';
import { useFileUpload } from '@/services/treasury/file-upload';
import { registerCollection, registerSupplierPayment } from '@/services/treasury/treasury-payments';
import { useOpenCashDesk } from '@/services/treasury/use-open-cash-desk';
import { MessageAlert } from '@/ui/alert';
import { Button, LoadingButton } from '@/ui/button';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { CurrencyInput, Textarea } from '@/ui/fields';
import { FormPageFaces } from '@/ui/form-page-faces';
import { DateField, dayBoundary } from '@/ui/form-pieces/DateField';
import { ProofDropZone } from '@/ui/form-pieces/ProofDropZone';
import { RequiredFieldsPopover } from '@/ui/form-pieces/RequiredFieldsPopover';
import { FormSection } from '@/ui/FormSection';
import { BuyerSelectDialog } from '@/ui/pickers/BuyerPicker';
import { ChoiceField } from '@/ui/pickers/SingleChoiceModal';
import { SupplierChoiceField } from '@/ui/pickers/supplier-pickers';
import { WarehouseChoiceField } from '@/ui/pickers/warehouse-pickers';
import { TreasuryPaymentBlock, type TreasuryPaymentBlockProps } from '@/ui/payments/TreasuryPaymentBlock';
import { emptyPaymentForm, mayCreatePayment, paymentFieldLabels, paymentFormSchema, todayText, type PaymentFormValues } from '../logic/payment-form';
import { supplierPickerTexts, type FlowKind } from '../logic/payment-flows';
import { destinations } from '@/lib/destinations';
import { failureLine } from '@/lib/errors/failure-sentence';

type Named = { id: string; name: string };

const pageTexts = {
  supplier: {
    title: 'Agregar pago a proveedor',
    crumbs: [{ name: 'Home', path: '/' }, { name: 'Compras', path: destinations.compras.href() }, { name: 'Pagos a proveedores', path: destinations.comprasPagos.href() }, { name: 'Agregar pago', path: destinations.comprasPagosAgregar.href() }],
    parties: 'Proveedor y local',
    amount: 'Monto del pago',
    date: 'Fecha del pago',
    dateInfo: 'Aquí va una fecha en el caso de que el pago se haga otro día diferente al de hoy',
    observations: 'Ingrese aquí las obervaciones del pago...',
    proofTitle: 'Comprobante de pago',
    proofHint: 'Aquí va el comprobante del cobro en PDF o imagen (opcional)',
    create: 'Crear pago',
    success: 'El pago al proveedor se agregó correctamente.',
    back: 'Volver a pagos',
    another: 'Agregar otro pago',
    failure: (message: string) => failureLine(`Hubo un error al agregar el pago`, message),
  },
  client: {
    title: 'Agregar cobro',
    crumbs: [{ name: 'Home', path: '/' }, { name: 'Cobranzas', path: destinations.cobros.href() }, { name: 'Agregar cobro', path: destinations.cobrosAgregar.href() }],
    parties: 'Cliente y local',
    amount: 'Monto del cobro',
    date: 'Fecha del cobro',
    dateInfo: 'Aquí va una fecha en el caso de que el cobro se haga otro día diferente al de hoy',
    observations: 'Ingrese aquí las obervaciones del pago...',
    proofTitle: 'Comprobante de cobro',
    proofHint: 'Aquí va el comprobante del cobro en PDF o imagen (opcional)',
    create: 'Crear cobro',
    success: 'El cobro se agregó correctamente.',
    back: 'Volver a cobranzas',
    another: 'Agregar otro cobro',
    failure: (message: string) => failureLine(`Hubo un error al agregar el cobro`, message),
  },
} as const;

/** What a collection says about the chosen shop's desk; it never stops the collection. */
function DeskNotice({ warehouseId }: { warehouseId: string }) {
  const desk = useOpenCashDesk(warehouseId);
  const notice = treasuryDeskNotice(desk.desk?.openedAt, desk.found);
  if (!notice) return null;
  return (
    <div className={`flex flex-wrap items-center gap-2 rounded-md border px-3 py-2 text-sm ${notice.kind === 'closed' ? 'border-red-300 bg-red-50 text-red-900' : 'border-amber-300 bg-amber-50 text-amber-900'}`} data-testid="desk-notice">
      <span>{notice.text}</span>
      {notice.kind === 'closed' && (
        <Button type="button" variant="link" size="sm" className="h-auto p-0" onClick={() => cashDeskPanelStore.getState().openPanel()}>
          {notice.action}
        </Button>
      )}
    </div>
  );
}

type FormControl = Control<PaymentFormValues>;

// Each part of the form below reads the fields it shows (useWatch, useFormState):
// a key in the amount renders the amount, the lines' warnings and the submit
// row, never the whole form or the method cards.

// The form is checked from the start so the missing fields can be listed beside
// the button; a field's own error waits until the user has been at the field or
// tried to send, so nothing reads as wrong before anything is typed.
function FieldError({ control, name }: { control: FormControl; name: FieldPath<PaymentFormValues> }) {
  const { errors, touchedFields, isSubmitted } = useFormState({ control, name });
  const key = name as keyof PaymentFormValues;
  const message = errors[key]?.message;
  return message && (isSubmitted || touchedFields[key]) ? <p className="text-xs text-red-600">{message}</p> : null;
}

function ClientDeskNotice({ control }: { control: FormControl }) {
  const warehouseId = useWatch({ control, name: 'warehouseId' });
  return warehouseId ? <DeskNotice warehouseId={warehouseId} /> : null;
}

type LinesProps = Omit<TreasuryPaymentBlockProps, 'amount' | 'lines' | 'linesError'> & { control: FormControl };

function PaymentLines({ control, ...block }: LinesProps) {
  const amount = useWatch({ control, name: 'amount' });
  const lines = useWatch({ control, name: 'paymentMethods' }) as PaymentMethodEntry[];
  const { errors } = useFormState({ control, name: 'paymentMethods' });
  const amountTyped = toCents(parseMoney(amount)) > 0;
  return <TreasuryPaymentBlock {...block} amount={amount} lines={lines} linesError={amountTyped ? errors.paymentMethods?.message : undefined} />;
}

function SubmitRow({ control, cheques, flow, sending }: { control: FormControl; cheques: readonly ChequeInfo[]; flow: FlowKind; sending: boolean }) {
  const values = useWatch({ control }) as PaymentFormValues;
  const { errors } = useFormState({ control });
  const hasFieldErrors = Object.keys(errors).length > 0;
  const amountTyped = toCents(parseMoney(values.amount)) > 0;
  const canCreate = mayCreatePayment(values, cheques, hasFieldErrors);
  return (
    <>
      {!canCreate && hasFieldErrors === false && values.counterpartId && values.warehouseId && amountTyped && values.paymentMethods.length > 0 && (
        <MessageAlert variant="warning" message="Los métodos de pago deben sumar exactamente el monto, y los cheques el monto a pagar con cheque." />
      )}
      <div className="flex flex-wrap items-center justify-end gap-3">
        <RequiredFieldsPopover errors={errors} labels={paymentFieldLabels(flow)} />
        <LoadingButton type="submit" loading={sending} disabled={!canCreate}>
          {pageTexts[flow].create}
        </LoadingButton>
      </div>
    </>
  );
}

const clientChequeSources = { formHeading: 'Datos del cheque' };
const supplierChequeSources = { thirdParty: true };

export function PaymentFormPage({ flow }: { flow: FlowKind }) {
  const texts = pageTexts[flow];
  const navigate = useNavigate();
  const queryClient = useQueryClient();
  const user = useUser();
  const schema = useMemo(() => paymentFormSchema(flow), [flow]);
  const form = useForm<PaymentFormValues>({ resolver: zodResolver(schema), mode: 'all', defaultValues: emptyPaymentForm });
  const [counterpart, setCounterpart] = useState<Named | null>(null);
  const [shop, setShop] = useState<Named | null>(null);
  const [picking, setPicking] = useState<'counterpart' | 'shop' | null>(null);
  const [cheques, setCheques] = useState<ChequeInfo[]>([]);
  const [proof, setProof] = useState<File | null>(null);
  const [sending, setSending] = useState(false);
  const [outcome, setOutcome] = useState<{ error: { show: boolean; message: string }; success: boolean }>({ error: { show: false, message: '' }, success: false });
  const methods = useCheckoutFees({ hasPagination: false });
  const banks = useBanks();
  const { upload } = useFileUpload();

  // The missing fields are listed from the start, beside the disabled button.
  useEffect(() => {
    void form.trigger();
  }, [form]);

  const setField = <K extends FieldPath<PaymentFormValues>>(key: K, value: PathValue<PaymentFormValues, K>) => form.setValue(key, value, { shouldValidate: true, shouldDirty: true, shouldTouch: true });
  const bankChoice = useMemo(
    () => ({ items: banks.items, loading: banks.query.isLoading, error: banks.query.isError, read: banks.query.isError ? banks.query : undefined }),
    [banks.items, banks.query.isLoading, banks.query.isError, banks.query.isFetching],
  );
  const setLines = useStableCallback((lines: PaymentMethodEntry[]) => setField('paymentMethods', lines));

  const create = useSingleFlight(async () => {
    if (!(await form.trigger()) || !mayCreatePayment(form.getValues(), cheques, false)) return;
    setSending(true);
    try {
      const current = form.getValues();
      const proofPath = proof ? await upload(proof) : null;
      const draft = { warehouseId: current.warehouseId, amount: current.amount, date: current.date, observations: current.observations, lines: current.paymentMethods, cheques, proofPath };
      const context = { user: { id: user?.id ?? '', name: user?.name, lastName: user?.lastName }, now: new Date(), startOfDay: (day: string) => dayBoundary(day, 'start') };
      if (flow === 'supplier') await registerSupplierPayment(supplierPaymentBody({ ...draft, supplierId: current.counterpartId }, context));
      else await registerCollection(collectionBody({ ...draft, buyerId: current.counterpartId, buyerType: current.buyerType }, context));
      await queryClient.invalidateQueries({ queryKey: [flow === 'supplier' ? queryKeys.disbursements : queryKeys.deposits] });
      setOutcome({ error: { show: false, message: '' }, success: true });
    } catch (error) {
      setOutcome({ error: { show: true, message: getErrorMessage(errorCodeOf(error)) }, success: false });
    } finally {
      setSending(false);
    }
  });

  const startAnother = () => {
    form.reset(emptyPaymentForm);
    void form.trigger();
    setCounterpart(null);
    setShop(null);
    setCheques([]);
    setProof(null);
    setOutcome({ error: { show: false, message: '' }, success: false });
  };

  return (
    // Flex columns, not grids, around the fields: WebKit lays out and paints a
    // grid's whole item again for a change inside it, so a key in the amount
    // repainted the whole form.
    <div className="mx-auto flex max-w-5xl flex-col gap-4 p-6">
      <Breadcrumbs items={[...texts.crumbs]} />
      <PageHeader title={texts.title} />
      <FormPageFaces
        isLoading={false}
        error={outcome.error}
        success={outcome.success}
        errorText={texts.failure}
        successText={texts.success}
        successLinks={[
          { label: texts.back, onClick: () => navigate(flow === 'supplier' ? destinations.comprasPagos.href() : destinations.cobros.href()) },
          { label: texts.another, onClick: startAnother },
        ]}
        onRetry={() => setOutcome({ error: { show: false, message: '' }, success: false })}
      >
        <form
          className="flex flex-col gap-5"
          onSubmit={(event) => {
            event.preventDefault();
            // Through handleSubmit so the form counts as sent and shows every field's error.
            void form.handleSubmit(
              () => create(),
              () => undefined,
            )(event);
          }}
        >
          <FormSection compact title={texts.parties}>
            <div className="grid gap-4 md:grid-cols-2">
              {flow === 'supplier' ? (
                <SupplierChoiceField
                  supplier={counterpart}
                  texts={supplierPickerTexts}
                  open={picking === 'counterpart'}
                  onOpenChange={(open) => setPicking(open ? 'counterpart' : null)}
                  onChange={(supplier) => {
                    setCounterpart(supplier && { id: supplier.id, name: supplier.name });
                    setField('counterpartId', supplier?.id ?? '');
                  }}
                />
              ) : (
                <div className="grid gap-1">
                  <ChoiceField
                    title="Cliente seleccionado:"
                    emptyText="No se ha seleccionado un cliente aún"
                    addText="Seleccionar cliente"
                    changeText="Modificar cliente"
                    removeLabel="Quitar cliente"
                    chosen={counterpart}
                    onRemove={() => {
                      setCounterpart(null);
                      setField('counterpartId', '');
                      setField('buyerType', '');
                    }}
                    onOpen={() => setPicking('counterpart')}
                  />
                  <FieldError control={form.control} name="counterpartId" />
                  <BuyerSelectDialog
                    open={picking === 'counterpart'}
                    onOpenChange={(open) => {
                      setPicking(open ? 'counterpart' : null);
                      // Closing the picker without a choice is having been at the field.
                      if (!open) form.setValue('counterpartId', form.getValues('counterpartId'), { shouldValidate: true, shouldTouch: true });
                    }}
                    selectedId={counterpart?.id}
                    onSelect={(buyer) => {
                      setCounterpart({ id: buyer.id, name: fullName(buyer) });
                      setField('counterpartId', buyer.id);
                      // A client's buyer type is that of its first business link.
                      setField('buyerType', buyerTypeOf(buyer));
                    }}
                  />
                </div>
              )}
              <WarehouseChoiceField
                shop={shop}
                open={picking === 'shop'}
                onOpenChange={(open) => setPicking(open ? 'shop' : null)}
                onChange={(chosen) => {
                  setShop(chosen && { id: chosen.id, name: chosen.name });
                  setField('warehouseId', chosen?.id ?? '');
                }}
              />
            </div>
            {flow === 'client' && <ClientDeskNotice control={form.control} />}
          </FormSection>

          <FormSection compact title={texts.amount}>
            <div className="flex flex-col gap-4 md:flex-row [&>*]:min-w-0 md:[&>*]:flex-1">
              <Controller
                control={form.control}
                name="amount"
                render={({ field, fieldState }) => (
                  <CurrencyInput
                    id="payment-amount"
                    squared
                    required
                    label={texts.amount}
                    allowNegative={false}
                    value={field.value}
                    onValueChange={(text) => field.onChange(text ?? '')}
                    onBlur={field.onBlur}
                    errors={fieldState.isTouched && fieldState.error?.message ? [fieldState.error.message] : []}
                  />
                )}
              />
              <Controller
                control={form.control}
                name="date"
                render={({ field, fieldState }) => (
                  <div className="grid gap-1">
                    <DateField
                      id="payment-date"
                      label={texts.date}
                      placeholder={texts.date}
                      value={field.value}
                      min={todayText()}
                      onChange={(day) => {
                        field.onChange(day);
                        field.onBlur();
                      }}
                      error={fieldState.isTouched || form.formState.isSubmitted ? fieldState.error?.message : undefined}
                    />
                    <p className="text-xs text-slate-500">{texts.dateInfo}</p>
                  </div>
                )}
              />
            </div>
            <div className="grid gap-1">
              <label htmlFor="payment-observations" className="text-sm font-medium">
                Observaciones
              </label>
              <Textarea id="payment-observations" placeholder={texts.observations} {...form.register('observations')} />
            </div>
          </FormSection>

          <FormSection compact title="Método de pago">
            <PaymentLines
              control={form.control}
              methods={methods.items}
              methodsLoading={methods.query.isLoading}
              methodsError={methods.query.isError}
              methodsRead={methods.query.isError ? methods.query : undefined}
              cheques={cheques}
              onLinesChange={setLines}
              onChequesChange={setCheques}
              banks={bankChoice}
              chequeSources={flow === 'supplier' ? supplierChequeSources : clientChequeSources}
              disabled={sending}
            />
          </FormSection>

          <FormSection compact title="Comprobante">
            <ProofDropZone title={texts.proofTitle} hint={texts.proofHint} file={proof} onChange={setProof} disabled={sending} />
          </FormSection>

          <SubmitRow control={form.control} cheques={cheques} flow={flow} sending={sending} />
        </form>
      </FormPageFaces>
    </div>
  );
}
