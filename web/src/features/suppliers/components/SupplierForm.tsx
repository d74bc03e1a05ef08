// The supplier form of the create and edit pages.

import { formatPercent } from '@/lib/format/numbers';
import { useState } from 'react';
import { useNavigate } from 'react-router';
import { useQueryClient } from '@tanstack/react-query';
import { Pencil, Plus, Star, Trash2 } from 'lucide-react';
import { errorCodeOf } from '@/lib/errors/error-text';
import { queryKeys } from '@/lib/query-keys';
import { createSupplier, editSupplier } from '@/services/catalog/supplier-writes';
import { AddressPicker } from '@/ui/address/AddressPicker';
import { Badge } from '@/ui/badge';
import { Button, LoadingButton } from '@/ui/button';
import { CustomAttributesField } from '@/ui/form-pieces/CustomAttributesField';
import { FormPageFaces } from '@/ui/form-page-faces';
import { FormSection } from '@/ui/FormSection';
import { Input } from '@/ui/input';
import { SwitchRow } from '@/ui/switch';
import { markPrincipal, saveContact, supplierErrors, supplierPayload, type ContactValue, type SupplierFormValues } from '../logic/supplier-form';
import { useSupplierStore } from '../logic/supplier-store';
import { ContactDialog } from './ContactDialog';
import { DiscountDialog } from './DiscountDialog';
import { destinations } from '@/lib/destinations';
import { failureLine } from '@/lib/errors/failure-sentence';

export type SupplierFormMode = { kind: 'create' } | { kind: 'edit'; id: string; storedContactIds: ReadonlySet<string> };

export function SupplierForm({ mode, initial, onAnother }: { mode: SupplierFormMode; initial: SupplierFormValues; onAnother?: () => void }) {
  const navigate = useNavigate();
  const queryClient = useQueryClient();
  const store = useSupplierStore();
  const [values, setValues] = useState(initial);
  const [submitted, setSubmitted] = useState(false);
  const [contactOpen, setContactOpen] = useState<ContactValue | 'new' | null>(null);
  const [discountOpen, setDiscountOpen] = useState(false);
  const errors = supplierErrors(values);
  const shown = (key: keyof typeof errors) => (submitted && errors[key] ? [errors[key]!] : []);
  const missing = [values.name, values.email, values.taxId, values.street, values.streetNumber, values.postalCode].some((text) => text.trim() === '');
  const set = <K extends keyof SupplierFormValues>(key: K, value: SupplierFormValues[K]) => setValues((current) => ({ ...current, [key]: value }));

  async function submit() {
    setSubmitted(true);
    // Read from the store itself: a second click can come before the page re-renders.
    if (Object.keys(errors).length > 0 || useSupplierStore.getState().isLoading) return;
    store.setIsLoading(true);
    try {
      if (mode.kind === 'create') await createSupplier(supplierPayload(values, mode));
      else await editSupplier(mode.id, supplierPayload(values, mode));
      await queryClient.invalidateQueries({ queryKey: [queryKeys.suppliers] });
      store.setSuccess(true);
    } catch (error) {
      store.setError(errorCodeOf(error));
    } finally {
      store.setIsLoading(false);
    }
  }

  const creating = mode.kind === 'create';
  return (
    <FormPageFaces
      isLoading={store.isLoading}
      error={store.error}
      success={store.success}
      errorText={(message) => (creating ? `Error al agregar proveedor: ${message}` : failureLine(`Hubo un error al editar el proveedor`, message))}
      successText={creating ? 'El proveedor se agregó correctamente.' : 'El proveedor se editó correctamente.'}
      successLinks={[{ label: 'Volver a proveedores', onClick: () => navigate(destinations.proveedores.href()) }, ...(creating && onAnother ? [{ label: 'Agregar otro proveedor', onClick: onAnother }] : [])]}
      onRetry={() => store.cleanErrors()}
    >
      <form
        className="grid max-w-4xl gap-4"
        onSubmit={(event) => {
          event.preventDefault();
          void submit();
        }}
      >
        <FormSection title="Información general" hint="Aquí debes colocar los datos básicos del proveedor. El mail es requerido, pero en caso de no tener uno, puedes colocar cualquiera.">
          <div className="grid gap-3 md:grid-cols-3">
            <Input squared id="supplier-name" label="Nombre" required placeholder="Nombre del proveedor" value={values.name} onChange={(event) => set('name', event.target.value)} errors={shown('name')} />
            <Input squared id="supplier-email" label="Email" required placeholder="Email del proveedor" value={values.email} onChange={(event) => set('email', event.target.value)} errors={shown('email')} />
            <Input squared id="supplier-phone" label="Teléfono" placeholder="Teléfono del proveedor" value={values.phone} onChange={(event) => set('phone', event.target.value)} />
          </div>
          <CustomAttributesField
            label="Datos de referencia:"
            value={Object.entries(values.referenceContact).map(([title, description]) => ({ title, description }))}
            onChange={(attributes) => set('referenceContact', Object.fromEntries(attributes.map((entry) => [entry.title, entry.description])))}
          />
        </FormSection>

        <FormSection title="Contactos de referencia" hint="Personas con las que te contactás dentro del proveedor (vendedores, encargados, etc). Podés marcar uno como principal.">
          {values.contacts.length === 0 ? (
            <p className="text-sm text-slate-500">No hay contactos agregados...</p>
          ) : (
            <ul className="grid gap-2">
              {values.contacts.map((entry) => (
                <li key={entry.id} className="flex flex-wrap items-start justify-between gap-2 rounded-md border border-slate-200 p-3 text-sm">
                  <div className="grid gap-0.5">
                    <span className="flex items-center gap-2 font-medium">
                      {entry.name}
                      {entry.isPrimary && <Badge variant="info">Principal</Badge>}
                    </span>
                    <span className="text-slate-500">{[entry.role, entry.phone, entry.email].filter(Boolean).join(' · ')}</span>
                    {entry.notes && <span className="italic text-slate-500">{entry.notes}</span>}
                  </div>
                  <div className="flex gap-1">
                    {!entry.isPrimary && (
                      <Button size="sm" variant="ghost" title="Marcar como principal" onClick={() => set('contacts', markPrincipal(values.contacts, entry.id))}>
                        <Star className="h-4 w-4" /> Marcar como principal
                      </Button>
                    )}
                    <Button size="icon" variant="ghost" title="Editar contacto" aria-label="Editar contacto" onClick={() => setContactOpen(entry)}>
                      <Pencil className="h-4 w-4" />
                    </Button>
                    <Button size="icon" variant="ghost" title="Eliminar contacto" aria-label="Eliminar contacto" onClick={() => set('contacts', values.contacts.filter((item) => item.id !== entry.id))}>
                      <Trash2 className="h-4 w-4 text-red-600" />
                    </Button>
                  </div>
                </li>
              ))}
            </ul>
          )}
          {shown('contacts').map((text) => <p key={text} className="text-xs text-red-600">{text}</p>)}
          <Button variant="outline" size="sm" className="justify-self-start" onClick={() => setContactOpen('new')}>
            <Plus className="h-4 w-4" /> {values.contacts.length ? 'Agregar otro contacto' : 'Agregar contacto'}
          </Button>
        </FormSection>

        <FormSection title="Dirección/es del proveedor" hint="Aquí debes colocar la dirección física del proveedor, en caso de tenerla.">
          <AddressPicker
            mode="single"
            value={{ street: values.street, streetNumber: values.streetNumber, postalCode: values.postalCode, city: values.city, state: values.state, country: values.country, uf: '' }}
            onChange={(address) => setValues((current) => ({ ...current, street: address.street, streetNumber: address.streetNumber, postalCode: address.postalCode, city: address.city, state: address.state, country: address.country }))}
          />
          {[...shown('street'), ...shown('streetNumber'), ...shown('postalCode')].map((text, index) => (
            <p key={index} className="text-xs text-red-600" data-testid="address-error">
              {text}
            </p>
          ))}
        </FormSection>

        <div className="grid gap-4 md:grid-cols-2">
          <FormSection title="Visibilidad del proveedor" hint="Aquí debes colocar si el proveedor debe mostrarse o no en tu aplicación.">
            <SwitchRow id="supplier-active" label="¿El proveedor está activo?" checked={values.isActive} onCheckedChange={(isActive) => set('isActive', isActive)} />
          </FormSection>
          <FormSection title="Información tributaria">
            <Input squared id="supplier-taxid" label="CUIT" required placeholder="CUIT del proveedor" value={values.taxId} onChange={(event) => set('taxId', event.target.value)} errors={shown('taxId')} />
          </FormSection>
        </div>

        <FormSection title="Descuentos" hint="Aquí debes colocar los descuentos que el proveedor tiene asignados.">
          {values.discounts.length === 0 ? (
            <p className="text-sm text-slate-500">No hay descuentos agregados...</p>
          ) : (
            <ul className="grid gap-2">
              {values.discounts.map((entry) => (
                <li key={entry.id} className="flex items-center justify-between rounded-md border border-slate-200 px-3 py-2 text-sm">
                  <span>
                    Nombre: {entry.discountName} · Descuento: {formatPercent(entry.discount).replace(' %', '%')}
                  </span>
                  <Button size="sm" variant="ghost" className="text-red-600" onClick={() => set('discounts', values.discounts.filter((item) => item.id !== entry.id))}>
                    <Trash2 className="h-4 w-4" /> Eliminar Descuento
                  </Button>
                </li>
              ))}
            </ul>
          )}
          {shown('discounts').map((text) => <p key={text} className="text-xs text-red-600">{text}</p>)}
          <Button variant="outline" size="sm" className="justify-self-start" onClick={() => setDiscountOpen(true)}>
            <Plus className="h-4 w-4" /> {values.discounts.length ? 'Agregar otro descuento' : 'Agregar descuento'}
          </Button>
        </FormSection>

        <div>
          <LoadingButton type="submit" loading={store.isLoading} disabled={missing}>
            {creating ? 'Agregar proveedor' : 'Editar proveedor'}
          </LoadingButton>
        </div>
      </form>
      {contactOpen && (
        <ContactDialog
          contact={contactOpen}
          onClose={() => setContactOpen(null)}
          onSave={(contact) => {
            set('contacts', saveContact(values.contacts, contact));
            setContactOpen(null);
          }}
        />
      )}
      {discountOpen && (
        <DiscountDialog
          onClose={() => setDiscountOpen(false)}
          onAdd={(discount) => {
            set('discounts', [...values.discounts, discount]);
            setDiscountOpen(false);
          }}
        />
      )}
    </FormPageFaces>
  );
}
