// Step 1 of the set-up: the AFIP certificate from the CUIT and the fiscal key.
// The key lives only in this form's state and in its request's body: it is
// cleared on success, on "Cancelar" and when the form goes away.

import { useMutation } from '@tanstack/react-query';
import { CheckCircle2 } from 'lucide-react';
import { useState } from 'react';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import type { Business } from '@/services/catalog/catalog-lists';
import { enableInvoice } from '@/services/sales/order-calls';
import { SingleAddressPicker } from '@/ui/address/AddressPicker';
import { emptyFormAddress, type FormAddress } from '@/lib/maps/place-address';
import { Button, LoadingButton } from '@/ui/button';
import { Modal } from '@/ui/dialogs';
import { SelectField } from '@/ui/fields';
import { Input } from '@/ui/input';
import { toast } from '@/lib/toast/toast-queue';
import { businessTaxConditions, certificateBody, certificateErrors, type CertificateForm } from './setup-form';
import { useWaitingText } from './use-waiting-text';
import { failureSentence } from '@/lib/errors/error-text';

const addressOf = (business: Business): FormAddress => ({ ...emptyFormAddress, ...Object.fromEntries(Object.entries(business.address ?? {}).map(([key, value]) => [key, value ?? ''])) });

function CertificateFields({ business, initial, submitText, onDone, onCancel }: { business: Business; initial: Partial<CertificateForm>; submitText: string; onDone: () => void; onCancel?: () => void }) {
  const blank: CertificateForm = { taxId: '', password: '', taxCondition: 'MONOTRIBUTO', address: addressOf(business), ...initial };
  const [form, setForm] = useState<CertificateForm>(blank);
  const [touched, setTouched] = useState(false);
  const errors = certificateErrors(form);
  const mutation = useMutation({ mutationFn: () => enableInvoice(business.id, certificateBody(form)) });
  const waiting = useWaitingText(mutation.isPending);
  const submit = useSingleFlight(async () => {
    try {
      await mutation.mutateAsync();
    } catch (error) {
      toast({ title: 'Error', description: failureSentence('Ocurrió un error al crear el certificado.', error), variant: 'destructive', duration: 5000 });
      throw error;
    }
    toast({ title: 'Certificado creado', description: 'El certificado se creó correctamente.', variant: 'success', duration: 5000 });
    setForm({ ...blank, taxId: '', password: '', taxCondition: 'MONOTRIBUTO' });
    setTouched(false);
    onDone();
  });
  const set = <K extends keyof CertificateForm>(key: K, value: CertificateForm[K]) => {
    setTouched(true);
    setForm((current) => ({ ...current, [key]: value }));
  };
  const shown = (key: keyof typeof errors) => (touched && errors[key] ? [errors[key]!] : []);
  return (
    <form
      className="grid gap-3"
      autoComplete="off"
      onSubmit={(event) => {
        event.preventDefault();
        void submit();
      }}
    >
      <Input
        squared
        id="invoicing-tax-id"
        label="Número de CUIT"
        name="taxId"
        inputMode="numeric"
        placeholder="Ingrese el CUIT sin guiones ni espacios..."
        helperText="Ingresa el CUIT con el que tu negocio realizará las facturas. Debes ingresar sólo el número sin guiones ni espacios."
        value={form.taxId}
        onChange={(event) => set('taxId', event.target.value)}
        errors={shown('taxId')}
      />
      <Input squared id="invoicing-fiscal-key" type="password" label="Clave fiscal" name="fiscalKey" autoComplete="new-password" value={form.password} onChange={(event) => set('password', event.target.value)} errors={shown('password')} />
      <SelectField label="Condición" options={businessTaxConditions} value={form.taxCondition} onChange={(value) => set('taxCondition', value)} />
      <SingleAddressPicker label="Dirección del negocio" value={form.address} onChange={(address) => set('address', address)} />
      {form.address.street && <p className="text-xs text-slate-500">Dirección: {form.address.street} {form.address.streetNumber}, {form.address.city}</p>}
      {touched && errors.address && <p className="text-xs text-red-600">{errors.address}</p>}
      {mutation.isPending && <p className="text-sm text-slate-500" aria-live="polite">{waiting}</p>}
      <div className="flex justify-end gap-2">
        {onCancel && (
          <Button type="button" variant="outline" disabled={mutation.isPending} onClick={() => (setForm(blank), onCancel())}>
            Cancelar
          </Button>
        )}
        <LoadingButton type="submit" loading={mutation.isPending} disabled={Boolean(errors.taxId || errors.password || errors.address)}>
          {submitText}
        </LoadingButton>
      </div>
    </form>
  );
}

export function CertificateStep({ business, onCreated, onShowPoints }: { business: Business; onCreated: () => void; onShowPoints: () => void }) {
  const [editing, setEditing] = useState(false);
  const created = Boolean(business.business_configs?.[0]?.hasElectronicBilling);
  return (
    <div className="grid gap-3">
      <h4 className="font-semibold">Paso 1: Generar Certificado</h4>
      <p className="text-sm text-slate-600 dark:text-slate-300">
        El primer paso para habilitar la facturación electrónica dentro de Quor®, es generar el certificado de AFIP. Para esto, es necesario agregar el CUIT con el que tu negocio realizará las facturas, y luego, tu clave fiscal de AFIP.
      </p>
      <div className="rounded-md bg-sky-50 p-3 text-sm text-sky-900 dark:bg-sky-950 dark:text-sky-100">
        <p className="font-medium">Tu seguridad es nuestra prioridad</p>
        <p>Por eso, tu clave fiscal de AFIP nunca será almacenada en nuestros servidores. Se utiliza únicamente de forma segura para la generación del certificado necesario, garantizando tu privacidad en todo momento.</p>
      </div>
      {created ? (
        <div className="flex flex-wrap items-center gap-3">
          <p className="flex items-center gap-2 text-sm font-medium text-emerald-700"><CheckCircle2 className="h-4 w-4" aria-hidden />Tu certificado ya fue creado correctamente</p>
          <Button variant="outline" onClick={() => setEditing(true)}>Modificar datos</Button>
          <Button variant="outline" onClick={onShowPoints}>Ver puntos de venta</Button>
        </div>
      ) : (
        <CertificateFields business={business} initial={{}} submitText="Agregar datos" onDone={onCreated} />
      )}
      {editing && (
        <Modal open onOpenChange={(open) => !open && setEditing(false)} title="Modificar CUIT y Clave Fiscal">
          <CertificateFields
            business={business}
            initial={{ taxId: business.taxId ?? '', taxCondition: business.taxCondition || 'MONOTRIBUTO' }}
            submitText="Modificar datos"
            onDone={() => (setEditing(false), onCreated())}
            onCancel={() => setEditing(false)}
          />
        </Modal>
      )}
    </div>
  );
}
