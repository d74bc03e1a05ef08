// "Agregar deuda inicial" with a supplier: money owed to it from before the
// business used the system, to be paid later through allocation.

import { zodResolver } from '@hookform/resolvers/zod';
import { useQueryClient } from '@tanstack/react-query';
import { useState } from 'react';
import { useForm } from 'react-hook-form';
import { useNavigate } from 'react-router';
import { errorCodeOf } from '@/lib/errors/error-text';
import { getErrorMessage } from '@/lib/errors/error-messages';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { queryKeys } from '@/lib/query-keys';
import { addSupplierInitialDebt } from '@/services/purchasing/supplier-initial-debts';
import { useBusinessId, useUser } from '@/services/session/auth-store';
import { LoadingButton } from '@/ui/button';
import { CurrencyInput, Textarea } from '@/ui/fields';
import { FormPageFaces } from '@/ui/form-page-faces';
import { FormSection } from '@/ui/FormSection';
import { RequiredFieldsPopover } from '@/ui/form-pieces/RequiredFieldsPopover';
import { SupplierChoiceField } from '@/ui/pickers/supplier-pickers';
import { WarehouseChoiceField } from '@/ui/pickers/warehouse-pickers';
import { supplierPickerTexts } from '../../logic/payment-flows';
import { debtSides } from '../logic/debt-sides';
import { emptySupplierDebtValues, supplierDebtBody, supplierDebtSchema, type SupplierDebtValues } from '../logic/debt-form';
import { failureLine } from '@/lib/errors/failure-sentence';

const listPath = debtSides.supplier.listPath;
const fieldLabels = { supplier: 'Proveedor', warehouse: 'Local', totalAmount: 'Monto de la deuda' };

export function SupplierDebtForm() {
  const navigate = useNavigate();
  const queryClient = useQueryClient();
  const user = useUser();
  const businessId = useBusinessId() ?? '';
  const form = useForm<SupplierDebtValues>({ resolver: zodResolver(supplierDebtSchema), mode: 'onChange', defaultValues: emptySupplierDebtValues });
  const [picking, setPicking] = useState<'supplier' | 'warehouse' | null>(null);
  const [running, setRunning] = useState(false);
  const [outcome, setOutcome] = useState<{ success: boolean; error: { show: boolean; message: string } }>({ success: false, error: { show: false, message: '' } });
  const values = form.watch();
  const errors = form.formState.errors;
  const shown = form.formState.isSubmitted || form.formState.isDirty;

  const send = useSingleFlight(async (valid: SupplierDebtValues) => {
    setRunning(true);
    try {
      await addSupplierInitialDebt(supplierDebtBody(valid, businessId, { id: user?.id ?? '', name: user?.name ?? '' }, new Date()));
      await Promise.all([queryKeys.purchasesInitialDebt, queryKeys.suppliers].map((key) => queryClient.invalidateQueries({ queryKey: [key] })));
      setOutcome({ success: true, error: { show: false, message: '' } });
    } catch (error) {
      setOutcome({ success: false, error: { show: true, message: getErrorMessage(errorCodeOf(error)) } });
    } finally {
      setRunning(false);
    }
  });

  const choose = (field: 'supplier' | 'warehouse', chosen: { id: string; name: string } | null) =>
    form.setValue(field, chosen ? { id: chosen.id, name: chosen.name } : null, { shouldValidate: true, shouldDirty: true });
  const missing = !values.supplier || !values.warehouse;
  const hasError = Object.keys(errors).length > 0;

  return (
    <FormPageFaces
      isLoading={false}
      error={outcome.error}
      success={outcome.success}
      errorText={(message) => failureLine(`Hubo un error al agregar la deuda inicial con el proveedor`, message)}
      successText="La deuda inicial con el proveedor se agregó correctamente."
      successLinks={[
        { label: 'Volver', onClick: () => navigate(listPath) },
        {
          label: 'Agregar otra deuda',
          onClick: () => {
            form.reset(emptySupplierDebtValues);
            setOutcome({ success: false, error: { show: false, message: '' } });
          },
        },
      ]}
      onRetry={() => setOutcome({ success: false, error: { show: false, message: '' } })}
    >
      <form className="grid gap-5" noValidate onSubmit={form.handleSubmit((valid) => void send(valid))}>
        <FormSection title="Proveedor y local" hint="El proveedor con el que existe la deuda y el local que la registra.">
          <div className="grid gap-6 md:grid-cols-2">
            <SupplierChoiceField supplier={values.supplier} texts={supplierPickerTexts} onChange={(supplier) => choose('supplier', supplier)} open={picking === 'supplier'} onOpenChange={(open) => setPicking(open ? 'supplier' : null)} />
            <WarehouseChoiceField shop={values.warehouse} onChange={(shop) => choose('warehouse', shop)} open={picking === 'warehouse'} onOpenChange={(open) => setPicking(open ? 'warehouse' : null)} />
          </div>
        </FormSection>
        <FormSection title="Deuda inicial">
          <CurrencyInput
            squared
            id="supplier-debt-amount"
            label="Monto de la deuda"
            required
            placeholder="Ingrese el monto de la deuda inicial..."
            helperText="Utilice una coma (,) para separar los decimales"
            decimalsLimit={2}
            allowNegative={false}
            value={values.totalAmount}
            onValueChange={(text) => form.setValue('totalAmount', text, { shouldValidate: true, shouldDirty: true })}
            errors={shown && errors.totalAmount?.message ? [errors.totalAmount.message] : []}
          />
          <div className="grid gap-1">
            <label htmlFor="supplier-debt-observations" className="text-sm font-medium">
              Observaciones
            </label>
            <Textarea id="supplier-debt-observations" placeholder="Comentarios de la deuda inicial..." {...form.register('observations')} />
          </div>
        </FormSection>
        <div className="flex flex-wrap items-center justify-end gap-3">
          {shown && <RequiredFieldsPopover errors={errors} labels={fieldLabels} />}
          <LoadingButton type="submit" loading={running} disabled={running || missing || hasError}>
            Agregar deuda
          </LoadingButton>
        </div>
      </form>
    </FormPageFaces>
  );
}
